/*
 * Answers a driver's questions about the running game: what is open, which letters take input,
 * which answers are missing and which button to press next. The queries start from
 * UIControl::selfInstance or the scene and look afresh on each call, since nothing is cached here.
 * Where several screens could answer, the quote comes before the guided level and the guided level
 * before the board. A driver would clear pop-ups with dismissButton, then play the wheel or press
 * advanceButton. mergeProfile is the exception to reading: it passes fields on to GameUser.
 */
#include "app/play_probe.h"

#include "board/board_shared.h"
#include "board/game_letter.h"
#include "board/game_level.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/sdk/sdk_dialog.h"
#include "meta/ui_activity1_poster.h"
#include "meta/ui_avatar.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_piggy_bank.h"
#include "platform/local/store.h"
#include "quote/ui_quote_game.h"
#include "screens/flight_pieces.h"
#include "screens/ui_email.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace letterwing {
namespace {

// A null dialog counts as closed, so callers can pass UIControl's pointers unchecked. A dialog
// under an inactive parent counts as closed too.
bool open(const VelmorGame::UIDialog* dialog) {
    return dialog && dialog->node().activeInHierarchy();
}

// Open, with its opening played: its buttons are wired and take presses.
bool settled(const VelmorGame::UIDialog* dialog) {
    return open(dialog) && dialog->state() == VelmorGame::UIDialog::ReadyState::IDLE;
}

// The range test relies on the order of the enumerators: the closing states must stay together
// from WILL_CLOSE to HIDDEN. Unlike open(), this needs a dialog that is not null.
bool closing(const VelmorGame::UIDialog* dialog) {
    using State = VelmorGame::UIDialog::ReadyState;
    const State state = dialog->state();
    return state >= State::WILL_CLOSE && state <= State::HIDDEN;
}

const UIGame* openBoard() {
    const UIControl* control = UIControl::selfInstance;
    return control && open(control->uIGame) ? control->uIGame : nullptr;
}

// The guided first level, while it is open.
const UIGameGuide* openGuide() {
    const UIControl* control = UIControl::selfInstance;
    return control && open(control->uIGameGuide) ? control->uIGameGuide : nullptr;
}

// An empty path means there is nothing to press, whether the part is missing or merely hidden;
// callers go on to their next candidate or pass the empty string back.
std::string pathOf(const engine::Component* part) {
    return part && part->node().activeInHierarchy() ? part->node().path() : std::string{};
}

// The tutorial first: it opens the quote screen under itself when it moves on.
const UIQuoteGame* openQuote() {
    const UIControl* control = UIControl::selfInstance;
    if (!control) return nullptr;
    if (open(control->uIQuoteTutorial)) return control->uIQuoteTutorial;
    return open(control->uiQuoteGame) ? control->uiQuoteGame : nullptr;
}

// Screens a player leaves by playing on, not pop-ups that `dismiss` closes.
constexpr std::string_view kScreens[] = {"UIHome",    "UIGame",          "UIGameGuide",       "UITheme",
                                         "UITop",     "UIQuoteGame",     "UIQuoteBg",         "UIQuoteTop",
                                         "UICoinEff", "UITipsBanner",    "UICombo",           "UIButterfly",
                                         "UIloading", "UIQuoteTutorial", "UILevels_Challenge"};

// A pop-up's own way out, in the order a player would look for it; a gift's is its Collect, an offer's
// the cross on its row.
constexpr std::string_view kCloseButtons[] = {"btnClose", "btnCalm", "btnCancel",  "btnBack",
                                              "btnNo",    "btnOK",   "btnCollect", "closeButton"};

// Searches depth first, each child before its own children. An inactive child is skipped with all
// below it. A node of the right name whose button is missing or not interactable is no match, but
// the search still goes down into it.
const engine::Node* closeButtonBelow(const engine::Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (!child->activeSelf()) continue;
        if (child->name() == name) {
            if (const auto* button = child->get<engine::Button>(); button && button->isInteractable())
                return child.get();
        }
        if (const engine::Node* found = closeButtonBelow(*child, name)) return found;
    }
    return nullptr;
}

// The topmost open pop-up that is not in the table of known ones, closed by a button of a usual name.
std::string anyPopUpClose(const engine::Scene& scene) {
    const auto canvases = engine::Canvas::all(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto& dialogs = (*canvas)->node().children();
        for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
            const engine::Node& root = **dialog;
            const auto* popUp = root.get<VelmorGame::UIDialog>();
            if (!root.activeInHierarchy() || !popUp) continue;
            // One already closing is left to finish.
            if (closing(popUp)) continue;
            if (std::find(std::begin(kScreens), std::end(kScreens), root.name()) != std::end(kScreens))
                continue;
            // The name is the outer loop, so its place in the list outweighs depth: a btnClose
            // deep in the pop-up is taken before a btnCancel near its root. A pop-up with no match
            // is passed over and the search goes on to the next.
            for (std::string_view name : kCloseButtons) {
                if (const engine::Node* button = closeButtonBelow(root, name)) return button->path();
            }
        }
    }
    return {};
}

// Ads, the consent form and the SDK's dialogs lie on their own canvas above the game, each with the
// button that ends it: the topmost first.
std::string adButton(const engine::Scene& scene) {
    static constexpr const char* kAdButtons[] = {
        "UIGDPRConfirmDialog/panel/mAgreeBtn", "LocalVideo/Card/btnClose", "LocalInterstitial/Card/btnClose",
        "UIAdsWindow/panel/btnClose",          "UIRate/panel/btnclose",    "UIAdQuit/panel/uiMoreBtn",
        "UIQuitWindow/panel/btnStay"};
    for (const engine::Canvas* canvas : engine::Canvas::all(scene)) {
        if (canvas->node().name() != "adsCanvas") continue;
        // When several of these are active on the canvas, the order of the list decides, not their
        // order in the tree.
        for (const char* path : kAdButtons) {
            const engine::Node* button = canvas->node().find(path);
            if (button && button->activeInHierarchy()) return button->path();
        }
    }
    return {};
}

} // namespace

// IsEnd alone is not enough: the first screen must also have finished opening, or a press sent
// straight after this turns true could be lost.
bool PlayProbe::firstScreenOpen(const engine::Scene&) {
    const UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIloading || !control->uIloading->IsEnd()) return false;
    return settled(control->uIHome) || settled(control->uIGame) || settled(control->uIGameGuide) ||
           settled(control->uITheme);
}

std::vector<std::string> PlayProbe::stack() {
    const UIControl* control = UIControl::selfInstance;
    return control ? control->UIStack : std::vector<std::string>{};
}

// A screen's root node carries its class's name; the canvases' children are the screens.
std::vector<std::string> PlayProbe::openDialogs(const engine::Scene& scene) {
    // Only direct children of a canvas are looked at, for both dialog classes, and hidden ones are
    // left out. Names follow canvas order, then child order, and a name can appear twice.
    std::vector<std::string> names;
    for (const engine::Canvas* canvas : engine::Canvas::all(scene)) {
        for (const auto& child : canvas->node().children()) {
            const bool dialog = child->get<VelmorGame::UIDialog>() || child->get<VelmorSDK::UIDialog>();
            if (child->activeInHierarchy() && dialog) names.push_back(child->name());
        }
    }
    return names;
}

std::vector<WheelKey> PlayProbe::wheel() {
    std::vector<WheelKey> keys;
    if (const UIQuoteGame* quote = openQuote()) {
        // An open quote that is not in play gives no keys at all. It must not fall through to the
        // board, whose letters lie behind the quote and are not what the player is using.
        if (quote->gameState != QuoteGameState::PLAY) return keys;
        for (const GameLetter* letter : quote->WheelLetters())
            keys.push_back({letter->letter(), &letter->node()});
        return keys;
    }
    if (const UIGameGuide* guide = openGuide()) {
        // The same rule holds here: while the guided level refuses input, the result is empty and
        // the board is not asked. The node pointers handed out belong to the scene, so they are to
        // be used before the letters are rebuilt.
        if (!guide->wheelTakesInput()) return keys;
        for (const GameLetter* letter : guide->gameLetters)
            keys.push_back({letter->letter(), &letter->node()});
        return keys;
    }
    const UIGame* board = openBoard();
    if (!board || !board->wheelTakesInput()) return keys;
    for (const UIGame::WheelLetter& letter : board->wheelLetters())
        keys.push_back({letter.letter, letter.node});
    return keys;
}

// Picks its screen in the same order as wheel() but does not ask whether input is taken, so
// answers can be listed while wheel() is empty.
std::vector<std::string> PlayProbe::missingAnswers() {
    if (const UIQuoteGame* quote = openQuote()) {
        // A quote keeps its answers as written; its wheel shows capitals.
        std::vector<std::string> answers = quote->MissingAnswers();
        for (std::string& answer : answers)
            for (char& c : answer)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return answers;
    }
    if (const UIGameGuide* guide = openGuide()) return guide->missingAnswers();
    const UIGame* board = openBoard();
    return board ? board->missingAnswers() : std::vector<std::string>{};
}

std::string PlayProbe::levelJson() {
    // The open quote: its current wheel and the answers still missing.
    if (openQuote()) {
        std::string letters;
        // Joins the keys in wheel order, so C, A and T give "CAT". When the quote is not in play
        // this stays empty, though the missing answers are still listed.
        for (const WheelKey& key : wheel())
            letters += key.letter;
        return nlohmann::json{{"letters", letters}, {"answers", missingAnswers()}}.dump();
    }
    // The guided level is not looked up here, so with only that open the result is "null".
    const UIGame* board = openBoard();
    GameMap* map = ::board::gameMap();
    if (!board || !map) return "null";
    const GameLevel* level = map->GetGameLevelWithIndex(board->nowlevel);
    if (!level) return "null";
    // These are the level's full data: answers already found stay in the list, unlike the quote's
    // above. Use missingAnswers() for what is left.
    return nlohmann::json{{"letters", level->TipAnswer}, {"answers", level->levelAnswers}}.dump();
}

std::string PlayProbe::profileJson() {
    return GameUser::GetMyDataWithJson();
}

std::string PlayProbe::mergeProfile(const std::string& json) {
    return GameUser::Instance().MergeJson(json) ? std::string{}
                                                : std::string{"the profile fields do not fit"};
}

// The pop-ups in drawing order from the top; each closes by its own button.
std::string PlayProbe::dismissButton(const engine::Scene& scene) {
    const UIControl* control = UIControl::selfInstance;
    if (!control) return {};
    // The store's sheet covers everything.
    for (const engine::Canvas* canvas : engine::Canvas::all(scene)) {
        // A sheet whose cancel button is hidden does not end the search; the other canvases and
        // then the layers below are still tried.
        const engine::Node* sheet = canvas->node().find(platform::LocalStore::kSheetName);
        if (!sheet || !sheet->activeInHierarchy()) continue;
        if (const engine::Node* cancel = sheet->find("cancel"); cancel && cancel->activeInHierarchy())
            return cancel->path();
    }
    if (std::string ad = adButton(scene); !ad.empty()) return ad;
    // The top bar's free-coins bubble holds the board until it is closed.
    if (const UITop* top = control->uITop; top && top->adsGuide && top->adsGuide->activeInHierarchy())
        if (std::string path = pathOf(top->adsGuideCloseBtn); !path.empty()) return path;
    // The whole table is built before the loop runs, so each row checks its screen before reading
    // the button from it. A screen that does not exist gives a pair of nulls, which open() then
    // rejects.
    const std::pair<const VelmorGame::UIDialog*, const engine::Button*> popUps[] = {
        {control->uIPayResult, control->uIPayResult ? control->uIPayResult->btnCalm : nullptr},
        {control->uIPiggyBank, control->uIPiggyBank ? control->uIPiggyBank->btnClose : nullptr},
        {control->uIEmail, control->uIEmail ? control->uIEmail->btnClose : nullptr},
        {control->uINet, control->uINet ? control->uINet->btnClose : nullptr},
        // The cloud's dialogs, each by its own way out.
        {control->uIFBLogin, control->uIFBLogin ? control->uIFBLogin->btnExit : nullptr},
        {control->uIPrompt_Facebook,
         control->uIPrompt_Facebook ? control->uIPrompt_Facebook->btnGetit : nullptr},
        {control->uIDeleteConfirm, control->uIDeleteConfirm ? control->uIDeleteConfirm->btnClose : nullptr},
        {control->uIPVP_Reawards,
         control->uIPVP_Reawards ? control->uIPVP_Reawards->collectBtn->selfBtn : nullptr},
        {control->uIPVP_PostEnd, control->uIPVP_PostEnd ? control->uIPVP_PostEnd->Continue_Btn : nullptr},
        {control->uIPVP_Rank, control->uIPVP_Rank ? control->uIPVP_Rank->Exit_Btn : nullptr},
        {control->uIPVP_Poster, control->uIPVP_Poster ? control->uIPVP_Poster->Close_Btn : nullptr},
        // A first look at the leaderboard asks for a name over it.
        {control->uIAvatar, control->uIAvatar ? control->uIAvatar->btnClose : nullptr},
        {control->uIRankNew, control->uIRankNew ? control->uIRankNew->exit_btn : nullptr},
        {control->uIRank, control->uIRank ? control->uIRank->btnBack : nullptr},
        {control->uITips, control->uITips ? control->uITips->btnClose : nullptr},
        {control->uIOptions, control->uIOptions ? control->uIOptions->btnClose : nullptr},
        {control->uICrossTip_Poster,
         control->uICrossTip_Poster ? control->uICrossTip_Poster->btnClose : nullptr},
        {control->uILevel, control->uILevel ? control->uILevel->btnClose : nullptr},
        {control->uIActivity1_Poster,
         control->uIActivity1_Poster ? control->uIActivity1_Poster->btnBack : nullptr}};
    // The row order is the priority: with the avatar dialog open over the leaderboard, the
    // avatar's button is returned and the leaderboard waits for the next call. An open dialog
    // whose button is hidden yields no path, and the search moves on to the rows below it.
    for (const auto& [dialog, button] : popUps) {
        if (!open(dialog)) continue;
        if (std::string path = pathOf(button); !path.empty()) return path;
    }
    // This search does not leave out the dialogs of the table, so one whose listed button is
    // hidden can still be closed by another button of a usual name.
    return anyPopUpClose(scene);
}

std::string PlayProbe::advanceButton(const engine::Scene&) {
    const UIControl* control = UIControl::selfInstance;
    if (!control) return {};
    // The first open screen decides alone. If its button is hidden the result is empty, meaning
    // there is nothing to press yet, and the screens behind it are not tried.
    if (const UIQuoteGame* quote = openQuote()) return pathOf(quote->nextBtn);
    if (const UIGameGuide* guide = openGuide()) {
        const engine::Node* next = guide->advanceButton();
        return next ? next->path() : std::string{};
    }
    if (const UIGame* board = openBoard()) {
        const engine::Node* next = board->advanceButton();
        return next ? next->path() : std::string{};
    }
    // Home must have finished opening, not just be visible, because its start button takes presses
    // only from then on.
    if (settled(control->uIHome)) return pathOf(control->uIHome->btnStarGame);
    return {};
}

// Read from the profile rather than from a screen, so it does not matter what is open.
int PlayProbe::levelsWon() {
    return GameUser::Instance().levelProcress;
}

} // namespace letterwing
