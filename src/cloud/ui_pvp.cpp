/*
 * Runs the weekend contest's dialogs, from the entry button and start poster through the live
 * ranking to the end poster and the reward chest. The ranking takes its players from
 * VidizOviRobotManager, while the player's own place and pending gifts are read from GameUser.
 * Places are 0-based throughout, and ChestOf turns one into a chest kind that picks colours,
 * preview and animation. Closing the end poster opens the reward dialog, where the gifts are paid
 * out and cleared.
 */
#include "cloud/ui_pvp.h"

#include "cloud/rank_pieces.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_rank.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "engine/anim/animator.h"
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
#include "screens/ui_coin_eff.h"
#include "screens/ui_home.h"
#include "services/analytics/ta_event.h"

#include <cmath>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

// Places 0 to 6 are labelled 100 coins and later ones 50; as the first five show a chest instead,
// the 100 is seen at places 5 and 6.
constexpr int kHundredCoinPlaces = 7;
// The chest's prizes: three to a line under it, each line centred.
constexpr std::size_t kPrizesPerLine = 3;
constexpr float kPrizeStep = 290;
constexpr std::array<float, 2> kPrizeLineY{20, -130};
// Indexed by place; the fourth and fifth places share chest 3.
constexpr std::array<int, 5> kChestOfPlace{0, 1, 2, 3, 3};

// Sets the pop-up index back to -1. The start poster does this once it is shown, the end poster
// only after it has closed and opened the rewards.
void closeSlot() {
    if (auto* control = UIControl::selfInstance) control->showPopUpIndex = -1;
}

engine::Color hex(std::string_view text) {
    const glm::vec4 c = UIControl::returnColor(text);
    return engine::Color{c.r, c.g, c.b, c.a};
}

} // namespace

namespace pvp {

const std::array<engine::Color, 4> kChestBodies{engine::Color::rgb(0xffc933), engine::Color::rgb(0xc9d3dd),
                                                engine::Color::rgb(0xe09a5f), engine::Color::rgb(0x7d6bf0)};
const std::array<engine::Color, 4> kChestLids{engine::Color::rgb(0xffdc6b), engine::Color::rgb(0xe4eaf0),
                                              engine::Color::rgb(0xf0b98a), engine::Color::rgb(0x9d8ff5)};

int ChestOf(int place) {
    // Covers negative places too, so a player without a place gets -1, the same answer as a place
    // that wins coins. Callers must test for it before using the result as an index.
    if (place < 0 || place >= static_cast<int>(kChestOfPlace.size())) return -1;
    return kChestOfPlace[static_cast<std::size_t>(place)];
}

std::string Countdown(bool hoursAndMinutesOnly) {
    const platform::DateTime now = platform::Clock::current().now();
    // On Saturday the end is two midnights away, on other days it is the next one. Saturday 10:00
    // gives 38:00:00, Sunday 22:30 gives 01:30:00.
    const int days = now.dayOfWeek() == platform::DayOfWeek::Saturday ? 2 : 1;
    const platform::DateTime end = now.date().addDays(days);
    const auto left = std::max<long long>(0, static_cast<long long>((end - now).totalSeconds()));
    // Hours are not wrapped into days, so they can run past 24.
    const long long hours = left / 3600, minutes = left % 3600 / 60, seconds = left % 60;
    if (hoursAndMinutesOnly) return fmt::format("{0:02}h{1:02}m", hours, minutes);
    return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, seconds);
}

// The three progress values go out as text padded to six digits, 42 becoming n000042, while the
// rank goes out as a plain number.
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
    if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIPVP_Rank);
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
    // Fills in the countdown now, so the poster does not open with an old text before its first
    // regular update.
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
    if (auto* control = UIControl::selfInstance; control && control->uIHome)
        control->uIHome->activityToStar();
    pvp::SendEvent("start_spell_from_start_poster", GameUser::Instance().spellIndex);
    Close(true);
}

void UIPVP_Poster::AfterClose() {
    cloud_kit::pop(kStackName);
}

// --- Ranking rows ----------------------------------------------------------------------------------

void UIPVP_RankItem::start() {
    cloud_kit::onClick(giftBtn, [this] {
        // The press goes through the ranking, which first closes an open preview and then calls
        // GiftBoxClick on this row.
        if (rank) return rank->StartTouch(this);
        GiftBoxClick();
    });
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
    // A slide still running from an earlier showing would overwrite the position set on the next
    // line.
    scene().tweens().killAll(node());
    node().rect.anchoredPosition.y = UIPVP_Rank::itemPositionY(index);
}

// Draws what depends on the place: medal or number, and chest or coins. Both Init and
// CheckIndexChange call it after setting index. The number shown is index + 1, and Set(-1) stands
// for no medal.
void UIPVP_RankItem::drawPlace() {
    const bool medal = index < rank_pieces::kMedals;
    titleIcon->Set(medal ? index : -1);
    indexText->node().setActive(!medal);
    indexText->setText(std::to_string(index + 1));
    const int chest = pvp::ChestOf(index);
    giftBoxIcon->setActive(chest >= 0);
    giftBtn->node().setActive(chest >= 0);
    coinObj->setActive(chest < 0);
    coinText->setText(index < kHundredCoinPlaces ? "100" : "50");
    // Needed before the cast below: -1 as an unsigned index would lie far outside the colour
    // arrays.
    if (chest < 0) return;
    const auto kind = static_cast<std::size_t>(chest);
    if (giftBoxBody) giftBoxBody->color = rank ? rank->giftBoxIcons[kind] : pvp::kChestBodies[kind];
    if (giftBoxLid) giftBoxLid->color = pvp::kChestLids[kind];
}

// Brings the row up to date with a new score and place while the ranking is open. The two are
// handled apart, so a score can rise without the row moving.
void UIPVP_RankItem::CheckIndexChange(int index_, int score) {
    // Only a higher score is taken over. The label counts up in 0.2 seconds, but selfScore takes
    // the new value at once, so the next rise is compared with the real score and not with the
    // number on display.
    if (selfScore < score) {
        const int from = selfScore;
        engine::tween::value(
            node(), static_cast<float>(from), static_cast<float>(score), 0.2f,
            [this](float v) { scoreText->setText(UIRank::Grouped(static_cast<long long>(v))); });
        selfScore = score;
    }
    if (index_ == index) return;
    index = index_;
    // The open preview hangs beneath the row's old place, so it is hidden before the row moves.
    // The id stays set, which lets the next StartTouch settle the chest.
    if (rank && rank->showGiftGormID == id) rank->HideGiftForm();
    drawPlace();
    engine::Node& self = node();
    const float target = UIPVP_Rank::itemPositionY(index);
    // Time follows distance, so rows move at one speed: one place is 180 / 1200 = 0.15 seconds,
    // five places 0.75. The slide starts from where the row is now, which may be between two
    // places.
    const float seconds = std::abs(target - self.rect.anchoredPosition.y) / moveSpeed;
    engine::tween::value(self, self.rect.anchoredPosition.y, target, seconds,
                         [handle = self.handle()](float y) {
                             // The slide keeps a handle and not a pointer, and does nothing on a
                             // frame where the handle yields no node.
                             if (engine::Node* n = handle.get()) n->rect.anchoredPosition.y = y;
                         });
}

// Expects StartTouch to have run first: ShowGiftForm refuses while a preview is open, and the id
// stored here would otherwise be reset to -1. The preview sits 0.9 of a row step below the row, so
// for place 0 at -100 it lands at -262.
void UIPVP_RankItem::GiftBoxClick() {
    spdlog::debug("进入 GiftBoxClick");
    if (!rank) return;
    SetGiftBoxAnim("In");
    // Beneath the chest's row, inside the list.
    rank->ShowGiftForm(index, node().rect.anchoredPosition.y - UIPVP_Rank::kRowStep * 0.9f);
    rank->showGiftGormID = id;
    pvp::SendEvent("click_spell_rank_gift_form", GameUser::Instance().spellIndex);
}

void UIPVP_RankItem::ShowFormOutAnim(int index_) {
    if (index_ == id) SetGiftBoxAnim("Out");
}

void UIPVP_RankItem::SetGiftBoxAnim(std::string_view trigger) {
    if (giftAnim) giftAnim->setTrigger(trigger);
}

// Stops the row's slide and score count and puts it straight at its place. A score label caught
// halfway is set again by Init at the next showing.
void UIPVP_RankItem::CleanSelf() {
    scene().tweens().killAll(node());
    node().rect.anchoredPosition.y = UIPVP_Rank::itemPositionY(index);
}

// --- Ranking ---------------------------------------------------------------------------------------

void UIPVP_Rank::start() {
    cloud_kit::onClick(Exit_Btn, [this] { ExitClick(); });
    cloud_kit::onClick(hideForm, [this] { StartTouch(); });
    cloud_kit::onClick(hideFormOutside, [this] { StartTouch(); });
    // The rows need this pointer to open previews; without it GiftBoxClick returns at once and
    // drawPlace falls back to the shared chest colours.
    for (auto* item : rankItems)
        item->rank = this;
}

void UIPVP_Rank::update(float) {
    if (Time_CountDown_Text) Time_CountDown_Text->setText(pvp::Countdown(false));
}

void UIPVP_Rank::BeforeShow() {
    cloud_kit::push(kStackName);
    auto* contest = VidizOviRobotManager::Instance();
    // The sort has to precede Init, which takes a player's position in the list as the place.
    contest->SortPlayersInfoWithScore();
    Init(contest->AllSpellPlayersInfo);
    update(0);
}

// Row i gets player i. Rows beyond the list are hidden, and players beyond the 20 rows are left
// out.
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

// Follows players by id, because after a change of order a row's position in rankItems no longer
// tells its place. If the row with id 7 stood at place 4 and that id is now third in datas, it
// slides to place 2. The list must already be sorted; a row whose id is missing from it stays as
// it is.
void UIPVP_Rank::CheckAllItemsIndexChange(const std::vector<PlayersData*>& datas) {
    // Nothing to animate while the ranking is hidden; BeforeShow fills the rows anew when it
    // opens.
    if (!node().activeInHierarchy()) return;
    for (UIPVP_RankItem* item : rankItems) {
        for (std::size_t place = 0; place < datas.size(); ++place) {
            if (datas[place]->id != item->id) continue;
            item->CheckIndexChange(static_cast<int>(place), datas[place]->playerScore);
            break;
        }
    }
}

void UIPVP_Rank::ShowGiftForm(int giftIndex, float y) {
    spdlog::debug(fmt::format("ShowGiftForm  giftIndex:{0},Gift_Form_Obj:{1}", giftIndex,
                              Gift_Form_Obj ? Gift_Form_Obj->name() : "null"));
    const int form = pvp::ChestOf(giftIndex);
    // A coin place has no preview, and an open one is not replaced, so callers close it first.
    if (form < 0 || !Gift_Form_Obj || Gift_Form_Obj->activeSelf()) return;
    // One form per chest kind, not per place: places 3 and 4 both show form 3.
    for (std::size_t i = 0; i < giftForms.size(); ++i)
        cloud_kit::show(giftForms[i], static_cast<int>(i) == form);
    Gift_Form_Obj->rect.anchoredPosition.y = y;
    Gift_Form_Obj->setActive(true);
    // The two covering buttons are active only along with the preview, so they catch presses just
    // while there is something to close.
    for (engine::Button* hide : {hideForm, hideFormOutside})
        cloud_kit::show(hide ? &hide->node() : nullptr, true);
    spdlog::debug("ShowGiftForm  显示成功");
}

// Leaves showGiftGormID alone, since StartTouch still needs it after this call to find the chest
// to settle.
void UIPVP_Rank::HideGiftForm() {
    if (!Gift_Form_Obj || !Gift_Form_Obj->activeSelf()) return;
    spdlog::debug("HideGiftForm  隐藏++++++++++++++++++++++++++++++++++");
    Gift_Form_Obj->setActive(false);
    for (engine::Button* hide : {hideForm, hideFormOutside})
        cloud_kit::show(hide ? &hide->node() : nullptr, false);
}

void UIPVP_Rank::StartTouch(UIPVP_RankItem* hit) {
    HideGiftForm();
    // The chest whose preview was open settles, unless it is the one pressed again.
    for (UIPVP_RankItem* item : rankItems)
        if (item != hit && item->giftBtn->node().activeInHierarchy()) item->ShowFormOutAnim(showGiftGormID);
    // Cleared only after the loop, which reads it, and before GiftBoxClick, which stores the id of
    // the newly opened row.
    showGiftGormID = -1;
    if (!hit) return;
    spdlog::debug("StartTouch  点到-------------------------------------------------");
    hit->GiftBoxClick();
}

void UIPVP_Rank::ExitClick() {
    cloud_kit::playClick();
    Close(true);
}

void UIPVP_Rank::BeforeClose() {
    // Without a row this only closes: the preview goes and its chest settles, so the next showing
    // starts with none open.
    StartTouch();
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
    // The lower bound matters as much as the upper: place indexes kTop and top3Objs further down.
    const bool top = place >= 0 && place < 3;
    cloud_kit::show(Top3_Obj, top);
    cloud_kit::show(Light_Img, top);
    cloud_kit::show(Last_Rank_Text ? &Last_Rank_Text->node() : nullptr, !top);
    if (!top) {
        if (Last_Rank_Text) Last_Rank_Text->setText(std::to_string(place + 1));
        // Outside the top three only the number is shown, so lastSpellIndex 7 reads 8, and the
        // light and title colours stay untouched.
        return;
    }
    for (std::size_t i = 0; i < top3Objs.size(); ++i)
        cloud_kit::show(top3Objs[i], static_cast<int>(i) == place);
    const Colours& c = kTop[static_cast<std::size_t>(place)];
    if (lightShape) lightShape->color = hex(c.light);
    if (Title_Text) Title_Text->color = hex(c.title);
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

// Hands over to the reward dialog once this one has closed, and clears the pop-up index last.
void UIPVP_PostEnd::AfterClose() {
    cloud_kit::pop(kStackName);
    if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIPVP_Reawards);
    closeSlot();
}

// --- Reward chest ----------------------------------------------------------------------------------

void UIPVP_Reawards::start() {
    if (collectBtn) collectBtn->RegistEvent([this] { CollectGift(); });
}

// Lays out the dialog from the pending gift counts and the last place, and picks the trigger that
// AfterShow will pull. It pays nothing; CollectGift does that.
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
    // Both coin labels get the amount, as the place decides further down which of the two is
    // visible.
    for (engine::Text* text : {coinText, bundleCoinText})
        if (text) text->setText(fmt::format("x{0}", user.coinGiftNum));
    const int chest = pvp::ChestOf(user.lastSpellIndex);
    cloud_kit::show(boxObj, chest >= 0);
    // With a chest the coins come out of it beside the boosters; with coins alone one big coin shows.
    cloud_kit::show(coinObj, chest < 0);
    cloud_kit::show(bundleCoin, chest >= 0);
    if (chest >= 0) {
        const auto kind = static_cast<std::size_t>(chest);
        if (giftBoxImg) giftBoxImg->color = giftBoxSprites[kind];
        if (giftLidImg) giftLidImg->color = giftLidSprites[kind];
    }
    // Place 2 has a chest and starts with Loop, which leads on to GiftOpen through LoopEvent;
    // place 8 has none and goes to CoinOpen directly.
    openTrigger_ = chest >= 0 ? "Loop" : "CoinOpen";
    // Has to come last, because it reads which prizes the calls above have made active.
    lineUpPrizes();
}

// Only the prizes of this place show, side by side: a place without rockets or bees leaves no gap.
void UIPVP_Reawards::lineUpPrizes() {
    std::vector<engine::Node*> shown;
    for (engine::Node* prize : {rocketObj, hammerObj, hintObj, beeObj, bundleCoin})
        if (prize && prize->activeSelf()) shown.push_back(prize);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Five prizes fill at most two lines; the limit keeps the index inside kPrizeLineY if more
        // are added.
        const std::size_t line = std::min(i / kPrizesPerLine, kPrizeLineY.size() - 1);
        const std::size_t inLine = std::min(kPrizesPerLine, shown.size() - line * kPrizesPerLine);
        // Centres each line on 0. With five prizes the first line has columns -1, 0 and 1, so x is
        // -290, 0 and 290; the second holds two, at -0.5 and 0.5, so x is -145 and 145.
        const float column =
            static_cast<float>(i - line * kPrizesPerLine) - static_cast<float>(inLine - 1) / 2;
        shown[i]->rect.anchoredPosition = {column * kPrizeStep, kPrizeLineY[line]};
    }
}

void UIPVP_Reawards::BeforeShow() {
    Init();
    if (collectBtn) collectBtn->ShowSelf();
    cloud_kit::push(kStackName);
}

void UIPVP_Reawards::AfterShow() {
    // Taking the trigger out of the member means it is pulled once for each Init, even if
    // AfterShow were called again.
    if (chestAnim && !openTrigger_.empty()) chestAnim->setTrigger(std::exchange(openTrigger_, {}));
}

void UIPVP_Reawards::EnterSoundEvent() {
    cloud_kit::play(VelmorGame::GameMusic::GIFT_OPEN);
}

void UIPVP_Reawards::LoopEvent() {
    // Counting from 0, the first call only raises the count and the second opens the lid.
    if (++loopTime < 2) return;
    if (chestAnim) chestAnim->setTrigger("GiftOpen");
}

void UIPVP_Reawards::CollectGift() {
    cloud_kit::playClick();
    auto& user = GameUser::Instance();
    user.addMoney(user.coinGiftNum, "PVPActivity");
    user.addRockey(user.rocketGiftNum);
    user.addHummer(user.hammerGiftNum);
    user.addTip(user.hintGiftNum);
    user.addBee(user.beeGiftNum);
    // The counts are cleared after paying and before the save, so the saved state no longer holds
    // gifts already paid, and a second call would add zero of each.
    user.coinGiftNum = user.rocketGiftNum = user.hammerGiftNum = user.hintGiftNum = user.beeGiftNum = 0;
    GameUser::Save();
    // The coins fly from the coin picture that is on show: the single big coin without a chest,
    // the one among the prizes with it. If that picture is not set they start from the dialog
    // itself.
    engine::Node* from = coinObj && coinObj->activeSelf() ? coinImg : bundleCoinImg;
    if (!from) from = &node();
    // The payment is already done and saved by now; the burst is for show, and its end closes the
    // dialog.
    cloud_kit::rewardBurst(&UICoinEff::CreVidizOviCoinFly, *from, [this] { Close(true); });
}

void UIPVP_Reawards::AfterClose() {
    cloud_kit::pop(kStackName);
}
