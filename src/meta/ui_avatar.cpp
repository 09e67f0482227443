/*
 * Lets the player pick an avatar and a name, and stores both when confirmed. BeforeShow copies the
 * saved values into the dialog; taps and typing change just those copies. ConfirmClick checks the
 * name first, then writes to GameUser, refreshes the views that show the player, closes and
 * reports the new values. Warnings fade through update, which moves the alpha toward a target set
 * by ShowNameWarning.
 */
#include "meta/ui_avatar.h"

#include "cloud/firebase_manager.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "engine/core/node.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/ui_activity_entry.h"
#include "screens/ui_home.h"
#include "services/analytics/ta_event.h"

#include <algorithm>

namespace {

bool allowed(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ';
}

} // namespace

void AvatarItem::SelectSelf() {
    if (owner) owner->SetSelectingID(_id);
}

void AvatarItem::RefreshSelectedCircle(int id) {
    if (selectedCircle) selectedCircle->setActive(id == _id);
}

std::string_view UIAvatar::NameWarning(std::string_view name) {
    // Length is counted in decoded characters, not bytes. The empty check comes first because
    // front() and back() below need at least one character.
    const std::u32string chars = engine::decodeUtf8(name);
    if (chars.empty() || chars.size() > kMaxNameLength) return nameWarning_1;
    if (name == "You") return nameWarning_4;
    // Checked before the edge spaces, so " A!" gets the letters and numbers warning. Spaces inside
    // a name pass, even two in a row.
    if (!std::all_of(chars.begin(), chars.end(), allowed)) return nameWarning_2;
    if (chars.front() == U' ' || chars.back() == U' ') return nameWarning_3;
    return {};
}

bool UIAvatar::JudgeNameInput(const std::string& nameStr) {
    const std::string_view warning = NameWarning(nameStr);
    ShowNameWarning(warning);
    return warning.empty();
}

void UIAvatar::ShowNameWarning(std::string_view text) {
    // An empty text leaves the old words in place, so they stay readable while they fade out.
    if (!text.empty() && nameWarningTxt) nameWarningTxt->setText(std::string{text});
    warningTarget_ = text.empty() ? 0.0f : 1.0f;
}

void UIAvatar::update(float dt) {
    if (!nameWarningTxt || warningAlpha_ == warningTarget_) return;
    // A full fade takes 0.2 s, so a 0.05 s frame moves the alpha by 0.25. The min and max stop it
    // exactly at the target, which lets the equality test above end the work.
    const float step = dt / kWarningFade;
    warningAlpha_ = warningTarget_ > warningAlpha_ ? std::min(warningTarget_, warningAlpha_ + step)
                                                   : std::max(warningTarget_, warningAlpha_ - step);
    nameWarningTxt->color = nameWarningTxt->color.withAlpha(warningAlpha_);
}

void UIAvatar::OnNameInputValueChanged() {
    if (nameInput) _selectingName = nameInput->text();
}

void UIAvatar::SetSelectingID(int id) {
    _selectingID = id;
    RefreshItemsCircle(id);
}

void UIAvatar::RefreshItemsCircle(int id) {
    for (auto* item : avatarItems)
        item->RefreshSelectedCircle(id);
}

void UIAvatar::BeforeShow() {
    if (listContent) listContent->rect.anchoredPosition = {0, 0};
    // Setting both drops a warning left from an earlier visit without fading it.
    warningAlpha_ = warningTarget_ = 0;
    if (nameWarningTxt) nameWarningTxt->color = nameWarningTxt->color.withAlpha(0);
    const auto& user = GameUser::Instance();
    SetSelectingID(user.userPicture);
    _selectingName = user.userName;
    if (nameInput) nameInput->setText(user.userName);
}

void UIAvatar::AfterShow() {
    if (scroll) scroll->setEnabled(true);
}

void UIAvatar::BeforeClose() {
    if (scroll) scroll->setEnabled(false);
}

void UIAvatar::ConfirmClick() {
    VelmorGame::playClick();
    const std::string name = nameInput ? nameInput->text() : _selectingName;
    // A refused name ends here, with neither name nor picture stored.
    if (!JudgeNameInput(name)) return;
    auto& user = GameUser::Instance();
    user.setUserName(name);
    user.setUserPictire(_selectingID);
    if (user.isInChampionshipVidizOvi) {
        if (auto& me = VidizOviRobotManager::Instance()->MyData) me->playerPicture = _selectingID;
    }
    auto* c = UIControl::selfInstance;
    if (c && c->uIActivityEntry) c->uIActivityEntry->UpdateAvatarAndName();
    if (c && c->uIHome) c->uIHome->refreshAvatarImg();
    if (FirebaseManager::Instance()->show_New_Leadboard) {
        user.needUpdateUserInfo = true;
        GameUser::Save();
    }
    if (c && c->uIRank && c->InStack(UIRank::kStackName)) c->uIRank->SetSelfItem();
    if (c && c->uIRankNew && c->InStack(UIRankNew::kStackName)) c->uIRankNew->RefreshData();
    Close(true);
    using VelmorGame::TAEvent;
    TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "user_game_name", user.userName);
    TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "user_game_picture",
                           static_cast<long long>(user.userPicture));
    // Needs a save of its own: the one above is conditional and ran before this flag was cleared.
    user.isShowRename = false;
    GameUser::Save();
}

void UIAvatar::CloseClick() {
    VelmorGame::playClick();
    Close(true);
}
