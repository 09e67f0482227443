/*
 * Runs the home screen: it wires the buttons, refreshes what they show, picks the start-up pop-up
 * and starts levels. Each showing goes through BeforeShow(), which redraws the labels and then
 * runs the entry checks in their fixed order. Checks that open a pop-up share one token in the
 * controller, so the first that takes it holds back the rest. Starting a level works the other way
 * round: startLevel() chooses the section, leaves a callback and closes home, and the callback
 * opens the board.
 */
#include "screens/ui_home.h"

#include "board/game_map.h"
#include "board/ui_game.h"
#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_fllow_face_book.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "look/widgets.h"
#include "meta/butterfly_entry.h"
#include "meta/piggy_sale.h"
#include "meta/profile_art.h"
#include "meta/ui_academic_title.h"
#include "meta/ui_activity1_poster.h"
#include "meta/ui_activity_entry.h"
#include "meta/ui_daily_rewards.h"
#include "meta/ui_piggy_bank.h"
#include "platform/clock.h"
#include "screens/board_entry.h"
#include "screens/ui_email.h"
#include "screens/ui_level.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"
#include "services/analytics/attribution_event.h"

#include <array>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

using VelmorGame::GameMusic;

// The start button moves between these two places: up to 300 when the quote button is shown as
// well, down to 50 when it stands alone.
constexpr glm::vec2 kStarWithQuote{0, 300};
constexpr glm::vec2 kStarAlone{0, 50};

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}
void music(bool inGame) {
    if (GameMusic::instance) GameMusic::instance->PlayMusic(inGame);
}
void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
// Takes any component and switches its whole node. A plain Node pointer still picks the overload
// above, since a non-template wins an equal match.
template <class W> void show(W* widget, bool on) {
    if (widget) widget->node().setActive(on);
}

GameUser& user() {
    return GameUser::Instance();
}
UIControl* control() {
    return UIControl::selfInstance;
}

// Opens a dialog of the controller; nothing when the game has none of that kind.
template <class Dialog> void open(Dialog* dialog) {
    if (dialog) dialog->Show(true);
}
// The dialog a control opens, as the controller holds it.
template <class Dialog> using DialogOf = Dialog* UIControl::*;

FacebookSDKManager* social() {
    return FacebookSDKManager::Instance();
}
// True only when the manager exists, so code behind this test may use social() without a null
// check.
bool loggedIn() {
    const FacebookSDKManager* s = social();
    return s && s->isLogin;
}
// The cloud's remote texts, empty when the cloud is gone.
std::string remoteLifeTime() {
    const FirebaseManager* cloud = FirebaseManager::Instance();
    return cloud ? cloud->FA_LifeTime : std::string{};
}
std::string remoteDeepLink() {
    const FirebaseManager* cloud = FirebaseManager::Instance();
    return cloud ? cloud->FB_DeepLink : std::string{};
}

// Every level of the game is won: there is no progress level to start.
constexpr std::string_view kRoadEndedText = "ALL DONE";
// A map that is missing or still has no levels counts as not ended, so an unloaded map does not
// lock the start button.
bool roadEnded() {
    const GameMap* map = control() ? control()->gameMap : nullptr;
    return map && !map->levelMaps.empty() && !map->HasLevel(user().levelProcress);
}

// The pop-up token: free when no start-up pop-up is showing.
bool popUpFree() {
    return control() && control()->showPopUpIndex == UIHome::None;
}
// Uses the controller unchecked, so call it only after popUpFree() has returned true.
void takePopUp(UIHome::PopUp code) {
    control()->showPopUpIndex = code;
}

// The saved days are only tested for equality with this value, so any change of it counts as a new
// day.
int today() {
    return platform::Clock::current().now().day();
}

// The remote lifetime-value record.
struct LtvJson {
    // How many entries of the daily money list count, from the first one. Left out, it is 0 and no
    // day qualifies, so nothing is reported.
    int lifetime = 0;
    float value = 0;
    std::string eventName;
    bool test = false;
};

std::optional<LtvJson> parseLtv(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        spdlog::error("lifetime-value configuration is not valid JSON: {}", text);
        return std::nullopt;
    }
    LtvJson ltv;
    ltv.lifetime = json.value("lifetime", 0);
    ltv.value = json.value("value", 0.0f);
    ltv.eventName = json.value("eventName", std::string{});
    ltv.test = json.value("test", false);
    return ltv;
}

using Check = void (UIHome::*)();
// Earlier checks win the pop-up token, so this order is binding.
constexpr std::array<Check, 13> kEntryChecks{
    &UIHome::checkDailyObj,
    &UIHome::checkMailLink,
    &UIHome::checkQuoteGuide,
    &UIHome::checkAvatarAndRank,
    &UIHome::checkVidizoviEndPoster,
    &UIHome::checkVidizoviPoster,
    &UIHome::checkButterflyPoster,
    &UIHome::checkButterflyObj,
    &UIHome::checkGameMode,
    &UIHome::checkFBLoginGuide,
    &UIHome::checkOption,
    &UIHome::CheckCrossTipPoster,
    &UIHome::CheckCrossTipObj,
};

} // namespace

void UIHome::start() {
    // Pairs a button with the method it calls. The table is local to start(), so each handler
    // copies the method pointer and does not refer to the table.
    struct Wiring {
        engine::Button* button;
        void (UIHome::*action)();
    };
    const std::array<Wiring, 5> own{{
        {btnStarGame, &UIHome::btnStarGameClick},
        {btnShowFBLogin, &UIHome::btnFBLoginClick},
        {btnCloseDailyTips, &UIHome::btnCloseDailyTipsClick},
        {btnDailyGift, &UIHome::openDailyGift},
        {btnPiggyBank, &UIHome::openPiggyBank},
    }};
    for (const auto& w : own) {
        if (w.button) w.button->onClick.connect([this, a = w.action] { (this->*a)(); });
    }
    // The handler keeps the member pointer, not the dialog, and looks the dialog up in the
    // controller at each press. A dialog that is set after start() is therefore still found.
    const auto opens = [](engine::Button* button, auto dialog) {
        if (!button) return;
        button->onClick.connect([dialog] {
            play(GameMusic::BTN_CLICK);
            if (auto* c = control()) open(c->*dialog);
        });
    };
    opens(btnSetting, DialogOf<UIOptions>{&UIControl::uIOptions});
    opens(btnLevel, DialogOf<UILevel>{&UIControl::uILevel});
    opens(btnAcademicTitle, DialogOf<UIAcademicTitle>{&UIControl::uIAcademicTitle});
    opens(btnFBFollow, DialogOf<UIFllowFaceBook>{&UIControl::uIFllowFaceBook});
    if (btnRank) {
        btnRank->onClick.connect([] {
            play(GameMusic::BTN_CLICK);
            FirebaseManager::Instance(); // the leaderboard reads the cloud's remote values
            if (auto* c = control()) open(c->uIRank);
        });
    }
    if (btnAvater) {
        btnAvater->onClick.connect([] {
            play(GameMusic::BTN_STAR);
            if (auto* c = control()) open(c->uIActivityEntry);
        });
    }
}

void UIHome::openDailyGift() {
    play(GameMusic::BTN_CLICK);
    if (auto* c = control()) open(c->uIDailyRewards);
    // The reminder goes once the dialog has been asked for, whether or not the gift is taken; the
    // next checkDailyObj() brings it back while the gift is still due.
    show(dailyObj, false);
}

void UIHome::openPiggyBank() {
    play(GameMusic::BTN_CLICK);
    if (auto* c = control(); c && c->uIPiggyBank) {
        c->uIPiggyBank->Show(true);
        c->uIPiggyBank->Init(0);
    }
}

void UIHome::btnCloseDailyTipsClick() {
    show(DailyTips, false);
    if (auto* c = control()) open(c->uIDailyRewards);
    show(dailyObj, false);
}

// One button, three outcomes: a logged-in player is logged out, a first login goes through the
// login dialog, and a later one calls the login directly.
void UIHome::btnFBLoginClick() {
    play(GameMusic::BTN_CLICK);
    if (loggedIn()) {
        social()->FBLogOut();
    } else if (user().firstFBLogin) {
        if (auto* c = control()) open(c->uIFBLogin);
    } else if (FacebookSDKManager* s = social()) {
        s->CallFBLogin();
    }
}

// --- Showing ---------------------------------------------------------------------------------------

void UIHome::BeforeShow() {
    if (auto* c = control()) reloadTitleName(c->leveTitleBg, c->levelTitleFont, c->levelTitleFontLine);
    setBackground(mLeftColor, mRightColor);
    if (auto* c = control()) c->PushStack("UIHome");
    refreshPiggyBank();
    music(false);
    Init();
    // The labels are refreshed before the checks run, and the top bar's money after them, so it
    // includes a reward mail paid by checkMailLink().
    for (Check check : kEntryChecks)
        (this->*check)();
    if (auto* c = control(); c && c->uITop) c->uITop->UpdateMoney();
    UIDialog::BeforeShow();
}

void UIHome::setBackground(const Colour& first, const Colour& second) {
    if (!background) return;
    background->color = engine::Color{first.r, first.g, first.b, first.a};
    background->color2 = engine::Color{second.r, second.g, second.b, second.a};
}

void UIHome::AfterShow() {
    if (Butterfly* widget = butterflyObj ? butterflyObj->get<Butterfly>() : nullptr) widget->ShowParticale();
    show(homeParticle, true);
    // Runs after the opening and outside the entry checks; it only switches the follow button and
    // prepares its page, so it needs no pop-up token.
    checkFBFollowPoster();
    UIDialog::AfterShow();
}

void UIHome::BeforeClose() {
    show(homeParticle, false);
    if (auto* c = control()) {
        c->ShowBanner();
        c->closeHomeParticale();
        if (c->uITop) c->uITop->UpdateMoney();
    }
    UIDialog::BeforeClose();
}

void UIHome::AfterClose() {
    // Puts back the original colours, since BeforeShow() had tinted the background with home's own
    // pair.
    setBackground(oriColorLeft, oriColorRight);
    if (auto* c = control()) c->PopStack("UIHome");
    UIDialog::AfterClose();
}

// Puts a comma before every third digit from the right: 1234567 gets one at position 4 and then
// one at 1, giving 1,234,567, while 123 gets none. The sign is set aside first, and negating as
// long long keeps the lowest int from overflowing.
std::string UIHome::thousands(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

void UIHome::Init() {
    const auto& u = user();
    // Without any brilliance the number is blank and the caption moves from the upper text to the
    // lower one, so just one of the two captions is filled.
    const bool none = u.Brilliance <= 0;
    if (brillianceText) brillianceText->setText(none ? "" : thousands(u.Brilliance));
    if (brillianceUpper) brillianceUpper->setText(none ? "" : "BRILLIANCE");
    if (brillianceLower) brillianceLower->setText(none ? "BRILLIANCE" : "");
    // The progress level counts from 0 and the label from 1, so progress 4 reads "LEVEL 5"; at 0
    // or below the number is left out.
    if (levelText)
        levelText->setText(roadEnded()            ? std::string{kRoadEndedText}
                           : u.levelProcress <= 0 ? std::string{"LEVEL"}
                                                  : "LEVEL " + std::to_string(u.levelProcress + 1));
    // Passes the current login state through the manager's own callback, so that what depends on
    // it is refreshed at each showing too.
    if (FacebookSDKManager* s = social()) s->SwitchLoginStateCallBack(s->isLogin);
    show(pvpObj, u.isInChampionshipVidizOvi);
}

void UIHome::reloadTitleName(const engine::Texture* s1, const engine::Texture* s2,
                             const engine::Texture* s3) {
    titleTape = s1;
    titleDescription = s2;
    titleStar = s3;
    show(TitleContent, user().firstShowTitle);
    // The badge names the title the player's brilliance has reached, as the profile page does.
    engine::Node* label = TitleContent ? TitleContent->child("label") : nullptr;
    auto* name = label ? label->get<engine::Text>() : nullptr;
    auto* c = control();
    if (!name || !c) return;
    // A negative result means that the brilliance has reached no title, so it must not be used to
    // look up a name.
    const int title = c->returnUserTitleName(user().Brilliance);
    name->setText(title < 0 ? std::string{"No title yet"} : std::string{profile_art::TitleName(title)});
}

void UIHome::refreshAvatarImg() {
    // The avatar pictures are textures of the controller; the button shows the chosen index's.
    auto* c = control();
    if (!c || !btnAvater) return;
    // The saved index is checked against the controller's list, and one out of range leaves no
    // texture. The drawing below gets the index as it is.
    const int index = user().userPicture;
    avatarPicture =
        index >= 0 && index < static_cast<int>(c->avatarIcons.size()) ? c->avatarIcons[index] : nullptr;
    // Without a texture the button shows the drawn avatar in place of its glyph.
    engine::Node& button = btnAvater->node();
    show(button.find("icon"), false);
    engine::Node* picture = button.find("avatarPicture");
    // The picture node is created on the first refresh and found by name afterwards, so repeated
    // showings do not pile up copies. It takes 86 percent of the button's size.
    if (!picture) picture = &look::place(button, "avatarPicture", button.rect.sizeDelta * 0.86f);
    profile_art::drawAvatar(*picture, index);
}

// --- Entry checks ----------------------------------------------------------------------------------

void UIHome::refreshDailyGift() {
    // Hides the gift button for the rest of the day once the gift is taken, and the hint that
    // points to it as well.
    const bool taken = user().dailyGiftSaveDay == today();
    show(btnDailyGift, !taken);
    if (taken) show(DailyTips, false);
}

void UIHome::checkDailyObj() {
    auto& u = user();
    const int day = today();
    refreshDailyGift();
    if (u.dailyGiftSaveDay == day) {
        show(dailyObj, false);
    } else {
        show(DailyTips, false);
        show(dailyObj, true);
        // The hint is shown a single time: the flag is cleared as soon as it has been switched on.
        if (u.isShowDailyGuide) {
            show(DailyTips, true);
            u.isShowDailyGuide = false;
        }
    }
    // The first showing on a new day resets the daily counters. It also appends a zero to the
    // daily money list, so each entry stands for a day on which home was shown; checkLTVEvent()
    // sums that list and so runs afterwards.
    if (u.nowDay != day) {
        ++u.LoginDay;
        u.nowDay = day;
        u.nowDayLevel = 0;
        u.SpellWrongWord = 0;
        u.EvDCollectExtraWord = 0;
        u.refreshCombo();
        u.refreshLTV();
        u.daysValue = 0;
        u.eveyDayMoney.push_back(0);
        u.isShowActivityBundle = true;
    }
    checkLTVEvent();
}

// Reports once when the money of the first days reaches a remote threshold. With a value of 1.0, a
// lifetime of 3 and days of 0.4, 0.3 and 0.5, the sum passes 1.0 at index 2, below 3, and the
// event goes out; reached at index 3 it would not. The whole configuration text is kept as the
// mark of what was sent, so a changed text can report again.
void UIHome::checkLTVEvent() {
    auto& u = user();
    const std::string text = remoteLifeTime();
    if (text.empty() || text == u.Firebase_AF_Event) return;
    const auto ltv = parseLtv(text);
    if (!ltv || ltv->test) return;
    float sum = 0;
    for (int i = 0; i < static_cast<int>(u.eveyDayMoney.size()); ++i) {
        sum += u.eveyDayMoney[i];
        if (sum >= ltv->value && i < ltv->lifetime) {
            AttributionEvent::Send(ltv->eventName, {{"LTV", std::string{"value"}}});
            u.Firebase_AF_Event = text;
            return;
        }
    }
}

void UIHome::checkMailLink() {
    if (auto* c = control(); c && c->uIEmail) c->uIEmail->checkFirebaseRemoteConfig();
}

void UIHome::checkQuoteGuide() {
    auto& u = user();
    // The token is tested last and the tip's flag is cleared only further down, so a tip held back
    // by another pop-up comes at a later showing.
    if (!u.showQuoteTip || u.quoteGuideMode != "B" || !u.quoteNeedGuide || !popUpFree()) return;
    takePopUp(QuoteTip);
    if (auto* c = control(); c && c->uITips) {
        c->uITips->Show(true);
        c->uITips->Init(UITips::QuoteSecond);
    }
    u.showQuoteTip = false;
    GameUser::Save();
}

void UIHome::checkAvatarAndRank() {
    const bool on = user().isShowAvaterandRank;
    show(btnAvater, on);
    show(btnRank, on);
    if (on) refreshAvatarImg();
}

void UIHome::checkVidizoviEndPoster() {
    auto& u = user();
    if (!u.shouldShowSpellEndPoster || !popUpFree()) return;
    takePopUp(PvpEndPoster);
    // Also keeps checkVidizoviPoster(), next in the order, from announcing the championship after
    // its end poster was due.
    isShowVidizoviPoster = true;
    u.shouldShowSpellEndPoster = false;
    GameUser::Save();
    if (auto* c = control()) open(c->uIPVP_PostEnd);
}

void UIHome::checkVidizoviPoster() {
    if (isShowVidizoviPoster || !user().isInChampionshipVidizOvi || !popUpFree()) return;
    takePopUp(PvpPoster);
    isShowVidizoviPoster = true;
    if (auto* c = control()) open(c->uIPVP_Poster);
}

void UIHome::checkButterflyPoster() {
    auto& u = user();
    // The poster is for players who have collected nothing in the running event yet, and isShow
    // limits it to once for this screen object.
    if (isShow || u.InActivityCollectPupa != 0 || !u.checkButterflyEvent() || !popUpFree()) return;
    takePopUp(ButterflyPoster);
    if (UIActivity1_Poster* poster = control()->uIActivity1_Poster) {
        // The end time is set before Show() so that the poster has it when it opens.
        poster->EndDay = u.activityEndTime;
        poster->Show(true);
    }
    isShow = true;
}

void UIHome::checkButterflyObj() {
    const bool on = user().checkButterflyEvent();
    show(butterflyObj, on);
    if (!on) return;
    if (Butterfly* widget = butterflyObj ? butterflyObj->get<Butterfly>() : nullptr) widget->homeRefresh();
    // The victory card's widget counts the same run.
    UIGame* board = control() ? control()->uIGame : nullptr;
    if (Butterfly* card = board ? board->victoryButterflyWidget() : nullptr) card->refresh();
}

void UIHome::checkGameMode() {
    const auto& u = user();
    // The quote button needs both the test mode and enough progress: with an unlock level of 10 it
    // appears from progress 10 on.
    const bool quote = u.quoteTestMode && u.levelProcress >= u.quoteUnlockLevel;
    show(btnShowQuote, quote);
    if (btnStarGame) btnStarGame->node().rect.anchoredPosition = quote ? kStarWithQuote : kStarAlone;
}

void UIHome::checkFBLoginGuide() {
    auto& u = user();
    if (!u.isShouldShowFBLoginGuide || loggedIn() || !popUpFree()) return;
    takePopUp(FBLoginPrompt);
    open(control()->uIPrompt_Facebook);
    // Both flags are cleared and saved once the prompt has had its turn, so it is not repeated
    // after a restart.
    u.isFirstShowFBLoginGUide = false;
    u.isShouldShowFBLoginGuide = false;
    GameUser::Save();
}

void UIHome::checkOption() {
    if (!loggedIn() || !popUpFree()) return;
    // Reads the request and clears it in one step. It stands after the token test, so a request
    // that meets a busy token is kept for the next showing.
    if (!std::exchange(social()->isShouldShowOption, false)) return;
    takePopUp(Options);
    open(control()->uIOptions);
}

void UIHome::CheckCrossTipPoster() {
    if (isCrossTipPosterShow || !popUpFree() || !user().CheckCrossTipEvent()) return;
    takePopUp(CrossTipPoster);
    open(control()->uICrossTip_Poster);
    // Remembered on this object only and not in the player's save, unlike the prompts that clear a
    // saved flag.
    isCrossTipPosterShow = true;
}

void UIHome::CheckCrossTipObj() {
    // The timer follows the event at every showing and needs no token.
    show(crossTipTimer, user().CheckCrossTipEvent());
}

// --- Piggy bank ------------------------------------------------------------------------------------

void UIHome::refreshPiggyBank() {
    auto& u = user();
    show(btnPiggyBank, u.ShowPiggyBank);
    if (!u.ShowPiggyBank) return;
    // A full bank shows its full look only while its sale runs. Once the sale has run out the bank
    // is reset first, and the normal look below then shows the amount after the reset.
    if (u.CheckBankIsFull()) {
        if (!piggy_sale::runOut()) {
            show(piggyCoin, false);
            if (piggyText) piggyText->setText("FULL");
            if (pigAni) pigAni->setTrigger("pigHalt");
            setPiggyPicture(u.testPiggyBank ? piggyImageTest_B_Full : piggyImageTest_A_Full);
            return;
        }
        u.resetPiggyBank();
    }
    normalSetPig();
}

void UIHome::normalSetPig() {
    const auto& u = user();
    if (pigAni) pigAni->setTrigger("pigNormal");
    show(piggyCoin, true);
    if (piggyText) piggyText->setText("   " + std::to_string(u.piggyBankMoney));
    setPiggyPicture(u.testPiggyBank ? piggyImageTest_B : piggyImageTest_A);
}

void UIHome::setPiggyPicture(const std::string& picture) {
    // An empty name keeps the picture that is already there.
    if (piggyImage && !picture.empty()) piggyImage->setSprite(picture);
}

// --- Follow page -----------------------------------------------------------------------------------

void UIHome::checkFBFollowPoster() {
    if (!loggedIn()) return;
    auto& u = user();
    UIFllowFaceBook* follow = control() ? control()->uIFllowFaceBook : nullptr;
    // A player who does not follow yet gets the plain page. One who does sees the button again
    // only when the remote link is neither empty nor the one already stored.
    if (!u.FlowFB) {
        show(FBFollowOBJ, true);
        if (follow) follow->Init(nullptr, "");
        return;
    }
    show(FBFollowOBJ, false);
    const std::string link = remoteDeepLink();
    if (link.empty() || link == u.FB_DeepLink) return;
    show(FBFollowOBJ, true);
    if (follow) follow->Init([] { user().FB_DeepLink = remoteDeepLink(); }, link);
    // The link is stored as soon as it is offered, so the next showing with the same link hides
    // the button even if the page was never opened.
    u.FB_DeepLink = link;
}

// The board's backdrop for the section that GameMap::returnLevlInfo has just chosen.
void openTheme() {
    auto* c = control();
    if (!c || !c->uITheme) return;
    c->uITheme->Show(true);
    // These three values belong to the section chosen last, so the section must be chosen before
    // this runs.
    c->uITheme->Init(c->useImagePath, c->useImageNextPath, c->useParticcaleName);
}

// --- Starting a level ------------------------------------------------------------------------------

void UIHome::btnStarGameClick() {
    startLevel(true, kProgressLevel);
}
void UIHome::activityToStar() {
    // The same start without the button sound, for callers that are not the start button.
    startLevel(false, kProgressLevel);
}

void UIHome::btnLevelStarGameClick(int level) {
    // The current progress level picked from the list is no replay: it takes the normal start and
    // leaves haveData alone, so a saved board is kept.
    if (level == user().levelProcress) {
        btnStarGameClick();
        return;
    }
    user().haveData = false; // a replay never resumes the saved half-played board
    startLevel(true, level);
}

void UIHome::startLevel(bool buttonSound, int replayLevel) {
    // kProgressLevel stands for the player's own progress level; any other value is a level to
    // replay.
    const bool replay = replayLevel != kProgressLevel;
    if (!replay && roadEnded()) {
        // Every level is won: the level select is where any of them is played again.
        play(GameMusic::BTN_CLICK);
        if (auto* c = control()) open(c->uILevel);
        return;
    }
    music(true);
    if (buttonSound) play(GameMusic::BTN_STAR);
    // The section is chosen now, because the callback's openTheme() reads the controller's image
    // paths after the close.
    if (auto* c = control(); c && c->gameMap)
        c->gameMap->returnLevlInfo(replay ? replayLevel : user().levelProcress);
    // The board opens only after home has closed, so the callback must be set before Close(). It
    // clears itself as its last step: a later close then starts no board, and nothing it captured
    // may be used after that.
    afterCloseCallback = [this, replay, replayLevel] {
        openTheme();
        // An empty optional means the progress level; only a replay passes a number.
        StartBoard(replay ? std::optional<int>{replayLevel} : std::nullopt);
        afterCloseCallback = nullptr;
    };
    Close(true);
}
