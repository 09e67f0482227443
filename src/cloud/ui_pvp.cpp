#include "cloud/ui_pvp.h"

#include "cloud/rank_pieces.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_rank.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "screens/flight_pieces.h"
#include "services/analytics/ta_event.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr int kCoinPlacesFrom = 5; // places from 6th on win coins, not a chest
constexpr int kHundredCoinPlaces = 7;
constexpr std::array<int, 5> kChestOfPlace{0, 1, 2, 3, 3};

void closeSlot() {
    if (auto* control = UIControl::selfInstance) control->showPopUpIndex = -1;
}

engine::Color hex(std::string_view text) {
    const glm::vec4 c = UIControl::returnColor(text);
    return engine::Color{c.r, c.g, c.b, c.a};
}

} // namespace

namespace pvp {

std::string Countdown(bool hoursAndMinutesOnly) {
    const platform::DateTime now = platform::Clock::current().now();
    const int days = now.dayOfWeek() == platform::DayOfWeek::Saturday ? 2 : 1;
    const platform::DateTime end = now.date().addDays(days);
    const auto left = std::max<long long>(0, static_cast<long long>((end - now).totalSeconds()));
    const long long hours = left / 3600, minutes = left % 3600 / 60, seconds = left % 60;
    if (hoursAndMinutesOnly) return fmt::format("{0:02}h{1:02}m", hours, minutes);
    return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, seconds);
}

void SendEvent(std::string_view name, int rank) {
    const auto& user = GameUser::Instance();
    VelmorGame::TAEvent::SendEvent(
        name, {{"game_id", fmt::format("n{:06}", user.levelProcress)},
               {"cur_quote_levels_process", fmt::format("n{:06}", user.quoteLevelProcess)},
               {"spell_brilliance", fmt::format("n{:06}", user.spellScore)},
               {"spell_rank", static_cast<long long>(rank)}});
}

} // namespace pvp

// --- Entry button ----------------------------------------------------------------------------------

void PVPRankEnter::start() {
    cloud_kit::onClick(selfBtn, [this] { BtnClick(); });
}

void PVPRankEnter::update(float) {
    if (timeText) timeText->setText(pvp::Countdown(false));
}

void PVPRankEnter::BtnClick() {
    cloud_kit::playClick();
    if (openRank) openRank();
    pvp::SendEvent("open_spell_rank", GameUser::Instance().spellIndex);
}

// --- Start poster ----------------------------------------------------------------------------------

void UIPVP_Poster::start() {
    cloud_kit::onClick(Close_Btn, [this] { Close_Btn_Click(); });
    cloud_kit::onClick(Go_Btn, [this] { Go_Btn_Click(); });
}

void UIPVP_Poster::update(float) {
    if (Time_CountDown_Text) Time_CountDown_Text->setText(pvp::Countdown(true));
}

void UIPVP_Poster::BeforeShow() {
    update(0);
    cloud_kit::push(kStackName);
}

void UIPVP_Poster::AfterShow() {
    closeSlot();
    pvp::SendEvent("show_spell_start_poster", GameUser::Instance().spellIndex);
}

void UIPVP_Poster::Close_Btn_Click() {
    cloud_kit::playClick();
    pvp::SendEvent("close_spell_start_poster", GameUser::Instance().spellIndex);
    Close(true);
}

void UIPVP_Poster::Go_Btn_Click() {
    cloud_kit::playClick();
    if (startLevel) startLevel();
    pvp::SendEvent("start_spell_from_start_poster", GameUser::Instance().spellIndex);
    Close(true);
}

void UIPVP_Poster::AfterClose() {
    cloud_kit::pop(kStackName);
}

// --- Ranking rows ----------------------------------------------------------------------------------

void UIPVP_RankItem::start() {
    cloud_kit::onClick(giftBtn, [this] { GiftBoxClick(); });
}

void UIPVP_RankItem::Init(int id_, int index_, int pic, const std::string& name, int score, bool isRobot) {
    id = id_;
    index = index_;
    selfScore = score;
    avatarIcon->Set(pic);
    nameText->setText(name);
    scoreText->setText(UIRank::Grouped(score));
    drawPlace();
    bgShape->color = hex(isRobot ? kRobotColour : kPlayerColour);
    scene().tweens().killAll(node());
    node().rect.anchoredPosition.y = UIPVP_Rank::itemPositionY(index);
}

void UIPVP_RankItem::drawPlace() {
    const bool medal = index < rank_pieces::kMedals;
    titleIcon->Set(medal ? index : -1);
    indexText->node().setActive(!medal);
    indexText->setText(std::to_string(index + 1));
    const bool chest = index < kCoinPlacesFrom;
    giftBoxIcon->setActive(chest);
    giftBtn->node().setActive(chest);
    coinObj->setActive(!chest);
    coinText->setText(index < kHundredCoinPlaces ? "100" : "50");
}

void UIPVP_RankItem::CheckIndexChange(int index_, int score) {
    if (selfScore < score) {
        const int from = selfScore;
        engine::tween::value(
            node(), static_cast<float>(from), static_cast<float>(score), 0.2f,
            [this](float v) { scoreText->setText(UIRank::Grouped(static_cast<long long>(v))); });
        selfScore = score;
    }
    if (index_ == index) return;
    index = index_;
    if (rank && rank->showGiftGormID == id) rank->HideGiftForm();
    drawPlace();
    engine::Node& self = node();
    const float target = UIPVP_Rank::itemPositionY(index);
    const float seconds = std::abs(target - self.rect.anchoredPosition.y) / moveSpeed;
    engine::tween::value(self, self.rect.anchoredPosition.y, target, seconds,
                         [handle = self.handle()](float y) {
                             if (engine::Node* n = handle.get()) n->rect.anchoredPosition.y = y;
                         });
}

void UIPVP_RankItem::GiftBoxClick() {
    if (!rank) return;
    engine::tween::scale(*giftBoxIcon, {1.15f, 1.15f, 1}, 0.12f).setLoops(2, engine::LoopType::Yoyo);
    rank->ShowGiftForm(index, node());
    rank->showGiftGormID = id;
    pvp::SendEvent("click_spell_rank_gift_form", GameUser::Instance().spellIndex);
}

void UIPVP_RankItem::CleanSelf() {
    scene().tweens().killAll(node());
    node().rect.anchoredPosition.y = UIPVP_Rank::itemPositionY(index);
}

// --- Ranking ---------------------------------------------------------------------------------------

void UIPVP_Rank::start() {
    cloud_kit::onClick(Exit_Btn, [this] { ExitClick(); });
    cloud_kit::onClick(hideForm, [this] { HideGiftForm(); });
    for (auto* item : rankItems)
        item->rank = this;
}

void UIPVP_Rank::update(float) {
    if (Time_CountDown_Text) Time_CountDown_Text->setText(pvp::Countdown(false));
}

void UIPVP_Rank::BeforeShow() {
    cloud_kit::push(kStackName);
    auto* contest = VidizOviRobotManager::Instance();
    contest->SortPlayersInfoWithScore();
    Init(contest->AllSpellPlayersInfo);
    update(0);
}

void UIPVP_Rank::Init(const std::vector<PlayersData*>& datas) {
    for (int i = 0; i < kRows; ++i) {
        UIPVP_RankItem* item = rankItems[static_cast<std::size_t>(i)];
        const bool filled = i < static_cast<int>(datas.size());
        item->node().setActive(filled);
        if (!filled) continue;
        const PlayersData& d = *datas[static_cast<std::size_t>(i)];
        item->Init(d.id, i, d.playerPicture, d.playerName, d.playerScore, d.isRobot);
    }
}

void UIPVP_Rank::CheckAllItemsIndexChange(const std::vector<PlayersData*>& datas) {
    if (!node().activeInHierarchy()) return;
    for (UIPVP_RankItem* item : rankItems) {
        for (std::size_t place = 0; place < datas.size(); ++place) {
            if (datas[place]->id != item->id) continue;
            item->CheckIndexChange(static_cast<int>(place), datas[place]->playerScore);
            break;
        }
    }
}

void UIPVP_Rank::ShowGiftForm(int giftIndex, engine::Node& at) {
    if (giftIndex < 0 || giftIndex >= static_cast<int>(kChestOfPlace.size()) || !Gift_Form_Obj) return;
    const int form = kChestOfPlace[static_cast<std::size_t>(giftIndex)];
    for (std::size_t i = 0; i < giftForms.size(); ++i)
        cloud_kit::show(giftForms[i], static_cast<int>(i) == form);
    // Beneath the chest's row, inside the list.
    Gift_Form_Obj->rect.anchoredPosition.y = at.rect.anchoredPosition.y - kRowStep * 0.9f;
    Gift_Form_Obj->setActive(true);
    cloud_kit::show(hideForm ? &hideForm->node() : nullptr, true);
}

void UIPVP_Rank::HideGiftForm() {
    cloud_kit::show(Gift_Form_Obj, false);
    cloud_kit::show(hideForm ? &hideForm->node() : nullptr, false);
    showGiftGormID = -1;
}

void UIPVP_Rank::ExitClick() {
    cloud_kit::playClick();
    Close(true);
}

void UIPVP_Rank::BeforeClose() {
    HideGiftForm();
    for (auto* item : rankItems)
        item->CleanSelf();
}

void UIPVP_Rank::AfterClose() {
    cloud_kit::pop(kStackName);
}

// --- End poster ------------------------------------------------------------------------------------

void UIPVP_PostEnd::start() {
    cloud_kit::onClick(Continue_Btn, [this] { ContinueClick(); });
}

void UIPVP_PostEnd::Init() {
    struct Colours {
        const char* light;
        const char* title;
    };
    constexpr std::array<Colours, 3> kTop{
        {{"#F8E986", "#FFC651"}, {"#D5FCFB", "#B9F6FF"}, {"#FCD9D5", "#FFB16C"}}};
    const int place = GameUser::Instance().lastSpellIndex;
    const bool top = place >= 0 && place < 3;
    cloud_kit::show(Top3_Obj, top);
    cloud_kit::show(Light_Img, top);
    cloud_kit::show(Last_Rank_Text ? &Last_Rank_Text->node() : nullptr, !top);
    if (!top) {
        if (Last_Rank_Text) Last_Rank_Text->setText(std::to_string(place + 1));
        return;
    }
    for (std::size_t i = 0; i < top3Objs.size(); ++i)
        cloud_kit::show(top3Objs[i], static_cast<int>(i) == place);
    const Colours& c = kTop[static_cast<std::size_t>(place)];
    if (lightShape) lightShape->color = hex(c.light);
    if (Title_Text) Title_Text->settings.color = hex(c.title);
}

void UIPVP_PostEnd::BeforeShow() {
    cloud_kit::push(kStackName);
    Init();
}

void UIPVP_PostEnd::AfterShow() {
    pvp::SendEvent("show_spell_end_poster", GameUser::Instance().lastSpellIndex);
}

void UIPVP_PostEnd::ContinueClick() {
    cloud_kit::playClick();
    Close(true);
}

void UIPVP_PostEnd::AfterClose() {
    cloud_kit::pop(kStackName);
    if (openRewards) openRewards();
    closeSlot();
}

// --- Reward chest ----------------------------------------------------------------------------------

void UIPVP_Reawards::start() {
    if (collectBtn) collectBtn->RegistEvent([this] { CollectGift(); });
}

void UIPVP_Reawards::Init() {
    const auto& user = GameUser::Instance();
    struct Row {
        engine::Node* obj;
        engine::Text* text;
        int count;
    };
    for (const Row& row :
         {Row{rocketObj, rocketText, user.rocketGiftNum}, Row{hammerObj, hammerText, user.hammerGiftNum},
          Row{hintObj, hintText, user.hintGiftNum}, Row{beeObj, beeText, user.beeGiftNum}}) {
        cloud_kit::show(row.obj, row.count > 0);
        if (row.text) row.text->setText(fmt::format("x{0}", row.count));
    }
    for (engine::Text* text : {coinText, bundleCoinText})
        if (text) text->setText(fmt::format("x{0}", user.coinGiftNum));
    const int place = user.lastSpellIndex;
    const bool chest = place >= 0 && place < static_cast<int>(kChestOfPlace.size());
    cloud_kit::show(boxObj, chest);
    // With a chest the rewards wait inside it; with coins alone they show at once.
    cloud_kit::show(coinObj, !chest);
    cloud_kit::show(bundleCoin, chest);
    if (chest && giftBoxImg) {
        constexpr std::array<std::uint32_t, 4> kBodies{0xffc933, 0xc9d3dd, 0xe09a5f, 0x7d6bf0};
        const auto colour = engine::Color::rgb(
            kBodies[static_cast<std::size_t>(kChestOfPlace[static_cast<std::size_t>(place)])]);
        giftBoxImg->color = colour;
        if (giftLidImg) giftLidImg->color = colour;
    }
}

void UIPVP_Reawards::BeforeShow() {
    Init();
    if (collectBtn) collectBtn->ShowSelf();
    cloud_kit::push(kStackName);
}

void UIPVP_Reawards::AfterShow() {
    // The chest rocks until it opens; coins alone need no opening.
    if (boxObj && boxObj->activeSelf()) openChest();
}

void UIPVP_Reawards::openChest() {
    EnterSoundEvent();
    engine::Node& box = *boxObj;
    auto& rock = engine::tween::sequence(box);
    for (int i = 0; i < 2; ++i) {
        rock.append(engine::tween::rotate(box, {0, 0, 8}, 0.12f))
            .append(engine::tween::rotate(box, {0, 0, -8}, 0.24f))
            .append(engine::tween::rotate(box, {0, 0, 0}, 0.12f))
            .appendCallback([this] { LoopEvent(); });
    }
}

void UIPVP_Reawards::EnterSoundEvent() {
    cloud_kit::play(VelmorGame::GameMusic::GIFT_OPEN);
}

void UIPVP_Reawards::LoopEvent() {
    if (++loopTime < 2) return;
    // The lid flies off and the rewards come out.
    if (giftLid) {
        engine::tween::move(*giftLid, giftLid->localPosition + glm::vec3{-40, 90, 0}, 0.3f);
        engine::tween::rotate(*giftLid, {0, 0, 25}, 0.3f);
    }
    cloud_kit::show(bundleCoin, true);
    for (engine::Node* row : {rocketObj, hammerObj, hintObj, beeObj})
        if (row && row->activeSelf())
            engine::tween::scale(*row, {1.1f, 1.1f, 1}, 0.15f).setLoops(2, engine::LoopType::Yoyo);
}

void UIPVP_Reawards::CollectGift() {
    cloud_kit::playClick();
    auto& user = GameUser::Instance();
    user.addMoney(user.coinGiftNum, "PVPActivity");
    user.addRockey(user.rocketGiftNum);
    user.addHummer(user.hammerGiftNum);
    user.addTip(user.hintGiftNum);
    user.addBee(user.beeGiftNum);
    user.coinGiftNum = user.rocketGiftNum = user.hammerGiftNum = user.hintGiftNum = user.beeGiftNum = 0;
    GameUser::Save();
    engine::Node* from = coinObj && coinObj->activeSelf() ? coinImg : bundleCoinImg;
    if (!from) from = &node();
    cloud_kit::coinFlight(node(), *from, [this] { Close(true); });
}

void UIPVP_Reawards::AfterClose() {
    cloud_kit::pop(kStackName);
}
