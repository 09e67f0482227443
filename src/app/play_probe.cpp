#include "app/play_probe.h"

#include "board/game_letter.h"
#include "board/game_level.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/ui_activity1_poster.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_piggy_bank.h"
#include "platform/local/store.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_email.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace letterwing {
namespace {

bool open(const VelmorGame::UIDialog* dialog) {
    return dialog && dialog->node().activeInHierarchy();
}

// Open, with its opening played: its buttons are wired and take presses.
bool settled(const VelmorGame::UIDialog* dialog) {
    return open(dialog) && dialog->state() == VelmorGame::UIDialog::ReadyState::IDLE;
}

const UIGame* openBoard() {
    const UIControl* control = UIControl::selfInstance;
    return control && open(control->uIGame) ? control->uIGame : nullptr;
}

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

} // namespace

bool PlayProbe::firstScreenOpen(const engine::Scene&) {
    const UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIloading || !control->uIloading->IsEnd()) return false;
    return settled(control->uIHome) || settled(control->uIGame) || settled(control->uITheme);
}

std::vector<std::string> PlayProbe::stack() {
    const UIControl* control = UIControl::selfInstance;
    return control ? control->UIStack : std::vector<std::string>{};
}

// A screen's root node carries its class's name; the canvases' children are the screens.
std::vector<std::string> PlayProbe::openDialogs(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (const engine::Canvas* canvas : engine::Canvas::all(scene)) {
        for (const auto& child : canvas->node().children()) {
            if (child->activeInHierarchy() && child->get<VelmorGame::UIDialog>())
                names.push_back(child->name());
        }
    }
    return names;
}

std::vector<WheelKey> PlayProbe::wheel() {
    std::vector<WheelKey> keys;
    if (const UIQuoteGame* quote = openQuote()) {
        if (quote->gameState != QuoteGameState::PLAY) return keys;
        for (const GameLetter* letter : quote->WheelLetters())
            keys.push_back({letter->letter(), &letter->node()});
        return keys;
    }
    const UIGame* board = openBoard();
    if (!board || !board->wheelTakesInput()) return keys;
    for (const UIGame::WheelLetter& letter : board->wheelLetters())
        keys.push_back({letter.letter, letter.node});
    return keys;
}

std::vector<std::string> PlayProbe::missingAnswers() {
    if (const UIQuoteGame* quote = openQuote()) {
        // A quote keeps its answers as written; its wheel shows capitals.
        std::vector<std::string> answers = quote->MissingAnswers();
        for (std::string& answer : answers)
            for (char& c : answer)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return answers;
    }
    const UIGame* board = openBoard();
    return board ? board->missingAnswers() : std::vector<std::string>{};
}

std::string PlayProbe::levelJson() {
    const UIGame* board = openBoard();
    if (!board || !board->links.gameMap) return "null";
    const GameLevel* level = board->links.gameMap->GetGameLevelWithIndex(board->nowlevel);
    if (!level) return "null";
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
        const engine::Node* sheet = canvas->node().find(platform::LocalStore::kSheetName);
        if (!sheet || !sheet->activeInHierarchy()) continue;
        if (const engine::Node* cancel = sheet->find("cancel"); cancel && cancel->activeInHierarchy())
            return cancel->path();
    }
    const std::pair<const VelmorGame::UIDialog*, const engine::Button*> popUps[] = {
        {control->uIPayResult, control->uIPayResult ? control->uIPayResult->btnCalm : nullptr},
        {control->uIPiggyBank, control->uIPiggyBank ? control->uIPiggyBank->btnClose : nullptr},
        {control->uIEmail, control->uIEmail ? control->uIEmail->btnClose : nullptr},
        {control->uINet, control->uINet ? control->uINet->btnClose : nullptr},
        {control->uITips, control->uITips ? control->uITips->btnClose : nullptr},
        {control->uIOptions, control->uIOptions ? control->uIOptions->btnClose : nullptr},
        {control->uICrossTip_Poster,
         control->uICrossTip_Poster ? control->uICrossTip_Poster->btnClose : nullptr},
        {control->uILevel, control->uILevel ? control->uILevel->btnClose : nullptr},
        {control->uIActivity1_Poster,
         control->uIActivity1_Poster ? control->uIActivity1_Poster->btnBack : nullptr}};
    for (const auto& [dialog, button] : popUps) {
        if (!open(dialog)) continue;
        if (std::string path = pathOf(button); !path.empty()) return path;
    }
    return {};
}

std::string PlayProbe::advanceButton(const engine::Scene&) {
    const UIControl* control = UIControl::selfInstance;
    if (!control) return {};
    if (const UIQuoteGame* quote = openQuote()) return pathOf(quote->nextBtn);
    if (const UIGame* board = openBoard()) {
        const engine::Node* next = board->advanceButton();
        return next ? next->path() : std::string{};
    }
    if (settled(control->uIHome)) return pathOf(control->uIHome->btnStarGame);
    return {};
}

int PlayProbe::levelsWon() {
    return GameUser::Instance().levelProcress;
}

} // namespace letterwing
