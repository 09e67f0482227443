/*
 * Runs three small dialogs: the network message, the hint gift and the poster. Each wires its
 * button once in start, enters its name on the controller's stack when it opens and takes the same
 * name off after it closes. A missing button, label or controller is passed over, so the rest of
 * the dialog still works.
 */
#include "screens/ui_net.h"

#include "board/ui_game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "screens/flight_pieces.h"
#include "services/analytics/ta_event.h"

namespace {

void push(std::string_view name) {
    if (auto* control = UIControl::selfInstance) control->PushStack(name);
}
void pop(std::string_view name) {
    if (auto* control = UIControl::selfInstance) control->PopStack(name);
}
void onClick(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.connect(std::move(action));
}

} // namespace

// --- Network message -------------------------------------------------------------------------------

void UINet::setInformation(int type) {
    // With 0 or 1 the matching text replaces the old one. With 5, say, neither test holds and the
    // stored text is shown again.
    if (type == 1) information = kStoreMessage;
    if (type == 0) information = kVideoServerMessage;
    showText();
}

void UINet::setCustomInfomation(const std::string& info) {
    information = info;
    showText();
}

void UINet::showText() {
    if (informationText) informationText->setText(information);
}

void UINet::btnCloseClick() {
    VelmorGame::playClick();
    Close(true);
}

void UINet::start() {
    onClick(btnClose, [this] { btnCloseClick(); });
}
void UINet::BeforeShow() {
    push("UINet");
    UIDialog::BeforeShow();
}
void UINet::AfterClose() {
    pop("UINet");
    UIDialog::AfterClose();
}

// --- Protection gift -------------------------------------------------------------------------------

void UIProtect::btnCollectClick() {
    if (!canClick) return; // a second tap while it closes gives nothing
    // Shut before the hints are given; the next BeforeShow opens it again.
    canClick = false;
    VelmorGame::playClick();
    GameUser::Instance().addTip(kHints);
    // Comes after addTip so that the board refreshes with the new hints counted.
    if (auto* c = UIControl::selfInstance; c && c->uIGame) c->uIGame->UpdatePromote();
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "user_protect_Bundle", true);
    Close(true);
}

void UIProtect::start() {
    if (btnCollect) btnCollect->RegistEvent([this] { btnCollectClick(); });
}
void UIProtect::BeforeShow() {
    canClick = true;
    // Must match the name popped in AfterClose letter for letter. It differs from the node's name,
    // UIProtect, in the case of its first letter.
    push("uIProtect");
    if (btnCollect) btnCollect->ShowSelf();
    UIDialog::BeforeShow();
}
void UIProtect::AfterClose() {
    pop("uIProtect");
    UIDialog::AfterClose();
}

// --- Cross-promotion poster ------------------------------------------------------------------------

void UICrossTip_Poster::start() {
    onClick(btnClose, [this] {
        VelmorGame::playClick();
        Close(true);
    });
}
void UICrossTip_Poster::BeforeShow() {
    UIDialog::BeforeShow();
    push("UICrossTip_Poster");
}
void UICrossTip_Poster::AfterClose() {
    UIDialog::AfterClose();
    pop("UICrossTip_Poster");
    // Without this the index would keep the value it had while the poster was up.
    if (auto* control = UIControl::selfInstance) control->showPopUpIndex = -1;
}
