/*
 * Runs one quote level from opening to leaving. InitGameField loads the record, TextAnalysis turns
 * it into answers, wheels and a laid-out quote, and SettleWheels measures again once the layout
 * stands; ClearGameFiled gives the pooled objects back and returns to NOTREADY. Since
 * InitGameField appends to the plates, a clear has to come before it, as GotoLevel and DoInitGame
 * both do. gameState gates the clicks for exit and the level list, and the progress itself lives
 * in GameUser, read and changed through quote_rules.
 */
#include "quote/ui_quote_game.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "quote/letter_plate.h"
#include "quote/quote_level_data.h"
#include "quote/quote_rules.h"
#include "quote/quote_text_layout.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_bg.h"
#include "quote/ui_quote_top.h"
#include "screens/ui_home.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

constexpr float kPlaySecond = 1.0f;
constexpr std::string_view kQuoteBlue = "#1A74EE"; // the wheels and the spelled-letters bubble
constexpr Colour kLetterColour{0, 0, 0, 1};
constexpr Colour kChosenColour{1, 1, 1, 1};

UIControl* control() {
    return UIControl::selfInstance;
}

void playClick() {
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
}

void SendStartEvents(const GameUser& user, int level, bool replay) {
    // Tied to the frontier, not to a count of openings: these two events go out again each time a
    // level is opened while the frontier is still level 1.
    if (user.quoteLevelProcess == 1) {
        AttributionEvent::Send("quote_1st", {{"af_quote_game", std::string{"start"}}});
        FirebaseEvent::OnEvent("fa_quote_1st", {{"quote_game", std::string{"start"}}});
    }
    VelmorGame::TAEvent::SendEvent("quote_game_star",
                                   {{"quote_game_id", quote_rules::GameId(level)},
                                    {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)},
                                    {"start_type", std::string{replay ? "restar" : "new_game"}},
                                    {"now_money", static_cast<long long>(user.GameMoney)}});
}

} // namespace

bool UIQuoteGame::IsLevelOutBorder() {
    const GameUser& user = GameUser::Instance();
    // The frontier at the unlocked count is already outside: with a count of 40, 39 is inside and
    // 40 is not.
    return user.quoteLevelProcess >= user.quoteUnlockLevelCount;
}

void UIQuoteGame::InitGameField(int levelProcess) {
    if (levelProcess < 0) return;
    GameUser& user = GameUser::Instance();
    timeSpace = 0;
    const auto counters = quote_rules::Counters::Stored(user);
    quoteTips = counters.tips;
    quoteWrong = counters.wrong;
    quotePlayTime = counters.play;
    quoteChange = 0;
    // From here on the parameter is the level really built: 2500 becomes 2003, and the guided game
    // takes record 0 whatever was asked.
    levelProcess = guided_ ? 0 : quote_rules::ClampLevel(levelProcess);
    const QuoteLevelData* record = levels ? levels->Level(levelProcess) : nullptr;
    if (!record || !pool) {
        spdlog::error("UIQuoteGame: quote level {} is not available", levelProcess);
        return;
    }
    level = levelProcess;
    // With the frontier at 8, level 5 is a replay and level 8 is not. TextAnalysis picks the
    // covers by this flag, so it has to be set before that call.
    _isInOldLevel = !guided_ && levelProcess < user.quoteLevelProcess;
    if (!guided_) SendStartEvents(user, levelProcess, _isInOldLevel);
    // Read before TextAnalysis, because OpenBlanks there stores a 0 per blank on a fresh frontier
    // level, after which the level would look already begun.
    _isHaventfinished = !guided_ && (!user.quoteLevelState.empty() || !user.quoteLevelTipState.empty());
    _filledBlankNum = 0;
    TextAnalysis(record->b, record->d, record->c);
    SetAnswerCharPos();
    SetLevelTxt(levelProcess);
    if (brillianceText) brillianceText->setText(std::to_string(user.Brilliance));
    if (plateCircle) plateCircle->setActive(true);
    // One plate per wheel in the order of the blanks, so a plate and its answer share an index.
    // TextAnalysis has to have filled _curPartList by now.
    for (const auto& letters : _curPartList) {
        LetterPlate& plate = pool->GetLetterPlate(letterPlateFather ? *letterPlateFather : node());
        plate.InitSelf(letters, UIControl::returnColor(kQuoteBlue), guided_ ? kChosenColour : kLetterColour,
                       kChosenColour);
        plate.node().setActive(false);
        letterPlates.push_back(&plate);
    }
    if (tipLetterImg) {
        const Colour blue = UIControl::returnColor(kQuoteBlue);
        tipLetterImg->color = {blue.r, blue.g, blue.b, blue.a};
    }
    _blankIndex = -1;
    gameState = QuoteGameState::PLAY;
    // Play starts at the first answer not yet covered; when all are covered, no blank is chosen
    // and _blankIndex stays -1.
    for (QuoteAnswer* answer : _curAnswerItems) {
        if (!answer->_isCovered) {
            SwitchCurBlank(answer->_index);
            break;
        }
    }
    UpdatePromote();
    if (pvpBtn) pvpBtn->node().setActive(user.isInChampionshipVidizOvi);
}

// Entry i of parts gives both wheel i and answer i, so the two lists stay parallel. The caller has
// checked pool, and quoteWordContainer has to be set, as its size is the field for the type.
void UIQuoteGame::TextAnalysis(const std::string& targetStr, const std::vector<std::string>& parts,
                               const std::string& author) {
    _curPartList.clear();
    _curAnsweList.clear();
    _curAnswerQuote.clear();
    for (const std::string& entry : parts) {
        QuoteBlank blank = ParseBlank(entry);
        _curPartList.push_back(std::move(blank.letters));
        _curAnsweList.push_back(std::move(blank.answer));
    }
    const std::vector<QuoteSegment> segments = SplitQuote(targetStr);
    for (const QuoteSegment& segment : segments) {
        if (!segment.isBlank()) {
            _curAnswerQuote += segment.text;
        } else if (!_curAnsweList.empty()) {
            // The same limit as in QuotePieces, so the full text and the laid-out blanks agree:
            // with two answers, a blank numbered 5 takes answer 1.
            const auto last = _curAnsweList.size() - 1;
            _curAnswerQuote += _curAnsweList[std::min(static_cast<std::size_t>(segment.blank), last)];
        }
    }
    GameUser& user = GameUser::Instance();
    // The guided game opens with empty blanks and leaves the saved state alone. Otherwise
    // OpenBlanks has to run before the tips are read below: on the frontier it makes sure there is
    // a stored hint count for every blank.
    const std::vector<quote_rules::Cover> covers =
        guided_ ? std::vector<quote_rules::Cover>(_curAnsweList.size(), quote_rules::Cover::Empty)
                : quote_rules::OpenBlanks(user, _isInOldLevel, _curAnsweList);
    _filledBlankNum = static_cast<int>(std::ranges::count(covers, quote_rules::Cover::Solved));
    // A replay counts its hints in this list, so the frontier's saved hints are not touched.
    if (_isInOldLevel) _tempQuoteLevelTipList.assign(_curAnsweList.size(), 0);
    std::vector<int> coverStates, tips;
    for (std::size_t i = 0; i < covers.size(); ++i) {
        coverStates.push_back(static_cast<int>(covers[i]));
        tips.push_back(_isInOldLevel || guided_ ? 0 : user.quoteLevelTipState[i]);
    }
    const glm::vec2 field = quoteWordContainer->rect.sizeDelta;
    const QuoteSetting setting = SetQuote(QuotePieces(segments, _curAnsweList), field, DefaultQuoteType());
    placed_ = PlaceQuote(setting, *quoteWordContainer, *pool, coverStates, tips);
    // These lists name the objects placed_ holds; ClearGameFiled recycles them through placed_ and
    // merely empties the lists.
    _curAnswerItems = placed_.answers;
    _curWordItems = placed_.words;
    _underLines = placed_.underLines;
    _curAuthor = author;
    if (authorText) authorText->setText("--- " + author);
    // Sized by the quote's characters, not its bytes: a dash or an accent is one character.
    const auto victorySize =
        static_cast<float>(quote_rules::VictoryFontSize(GetListFromString(_curAnswerQuote).size()));
    if (victoryQuoteText) {
        // Two ideographic spaces indent the first line.
        victoryQuoteText->setText("\u3000\u3000" + _curAnswerQuote);
        victoryQuoteText->settings.size = victorySize;
    }
    if (victoryAuthorText) {
        victoryAuthorText->setText("--- " + author);
        victoryAuthorText->settings.size = victorySize;
    }
}

void UIQuoteGame::SetLevelTxt(int levelProcess) {
    if (guided_) {
        levelText->setText("TUTORIAL");
        victoryLevelText->setText("TUTORIAL COMPLETE");
        nextLevelText->setText("QUOTE 2");
        return;
    }
    if (levelText) levelText->setText(quote_rules::LevelText(levelProcess));
    if (victoryLevelText) victoryLevelText->setText(quote_rules::VictoryLevelText(levelProcess));
    if (nextLevelText) nextLevelText->setText(quote_rules::NextLevelText(GameUser::Instance(), levelProcess));
}

void UIQuoteGame::ClearGameFiled() {
    // The pooled objects go back before the lists that name them are emptied, since afterwards
    // nothing here could find them.
    flyingBlank_ = -1;
    if (pool) {
        for (engine::Text* letter : flyTextItemList)
            pool->RecycleFlyText(*letter);
        placed_.Recycle(*pool);
        for (LetterPlate* plate : letterPlates)
            pool->RecycleLetterPlate(*plate);
    }
    flyTextItemList.clear();
    selectTxtCharList.clear();
    selectTxtCharPosList.clear();
    answerCharPosList.clear();
    letterPlates.clear();
    _curLetterPlate = nullptr;
    _selectIndex.clear();
    _selectTxt.clear();
    // Drops the zeros OpenBlanks stored if nothing was done with them, so that a level merely
    // looked at does not count as begun at its next opening. The guided game stored none.
    if (!guided_) quote_rules::ForgetUntouchedState(GameUser::Instance());
    if (plateCircle) plateCircle->setActive(false);
    _curAnswerItems.clear();
    _curWordItems.clear();
    _underLines.clear();
    _curAnsweList.clear();
    _curPartList.clear();
    _tempQuoteLevelTipList.clear();
    _curAnswerQuote.clear();
    _isHaventfinished = _isInOldLevel = false;
    _blankIndex = -1;
    _filledBlankNum = 0;
    gameState = QuoteGameState::NOTREADY;
}

// For a game already on screen: it needs no wait for the layout, so the wheels are settled at
// once. A first opening goes through DoInitGame instead.
void UIQuoteGame::GotoLevel(int levelIndex) {
    ClearGameFiled();
    InitGameField(levelIndex);
    SettleWheels();
}

// Once the layout has settled: the answers' characters are measured again, the current wheel's letters
// take their homes, and the others wait gathered, keeping the homes their layout gave them.
void UIQuoteGame::SettleWheels() {
    SetAnswerCharPos();
    for (LetterPlate* plate : letterPlates) {
        if (plate == _curLetterPlate) {
            plate->SetLettersPos();
        } else {
            plate->LettertoZero();
        }
    }
}

engine::Routine UIQuoteGame::DoInitGame(UIQuoteGame* self, int process) {
    GameUser& user = GameUser::Instance();
    // The flag is cleared and saved right after the ad is asked for, so the same win does not
    // bring another at the next opening or after a restart.
    if (user.shouldADsShow) {
        if (auto* c = control()) c->ShowAds({});
        user.shouldADsShow = false;
        GameUser::Save();
    }
    // Waits for at least one end of frame, even with the field already active, and then until it
    // is active in the hierarchy; without a field object one wait is enough. The further frame
    // after the loop comes before any building.
    do {
        co_await engine::EndOfFrame{};
    } while (self->GameFieldObj && !self->GameFieldObj->activeInHierarchy());
    co_await engine::NextFrame{};
    self->ClearGameFiled();
    self->InitGameField(process);
}

void UIQuoteGame::ExitClick() {
    if (gameState != QuoteGameState::PLAY) return;
    // Leaving PLAY at once makes a second click during the close do nothing.
    gameState = QuoteGameState::PAUSE;
    // The counters started from the stored totals, so they are stored as they stand.
    quote_rules::Counters{quoteTips, quoteWrong, quotePlayTime}.Store(GameUser::Instance());
    GameUser::Save();
    playClick();
    // The field is cleared only after the close, so the quote stays in view while the dialog goes.
    afterCloseCallback = [this] {
        ClearGameFiled();
        if (auto* c = control()) {
            c->PopStack(StackName());
            c->openUICanves();
            if (c->uITheme) c->uITheme->Close(true);
            if (c->uIHome) c->uIHome->Show(true);
        }
        afterCloseCallback = nullptr;
    };
    Close(true);
}

void UIQuoteGame::UpdatePromote() {
    const GameUser& user = GameUser::Instance();
    if (quoteTipNumText) quoteTipNumText->setText(std::to_string(user.quoteTips));
    if (quoteTipCostText) quoteTipCostText->setText(std::to_string(user.quoteTipCost));
    // Either the number of tips or the price is shown, never both: the price appears once the tips
    // are down to 0.
    if (objQuoteTipNum) objQuoteTipNum->setActive(user.quoteTips > 0);
    if (objQuoteTipCost) objQuoteTipCost->setActive(user.quoteTips <= 0);
}

void UIQuoteGame::BeforeShow() {
    UIControl* c = control();
    if (!c) return;
    // Showing the game again must not push a second entry, since a close pops by this name.
    if (!c->InStack(StackName())) c->PushStack(StackName());
    if (c->uIQuoteBg) c->uIQuoteBg->Show(true);
    if (quoteTop && !quoteTop->node().activeSelf()) {
        quoteTop->Show(true);
        quoteTop->showAni();
    }
    if (quoteTop) quoteTop->UpdateMoney();
}

void UIQuoteGame::AfterShow() {
    // Positions taken while the dialog was still opening may be off, so they are taken again now.
    SettleWheels();
}

void UIQuoteGame::BeforeClose() {
    if (auto* c = control(); c && c->uIQuoteBg) c->uIQuoteBg->Close(true);
    if (quoteTop) quoteTop->Close(true);
}

void UIQuoteGame::AfterClose() {
    UIControl* c = control();
    if (!c) return;
    c->PopStack(StackName());
    // The top bar does not return after the guided game.
    if (guided_ || !c->uITop) return;
    c->uITop->Show(true);
    c->uITop->UpdateMoney();
    c->uITop->showAni();
}

// The game stays in PLAY under the list, which is how StartLevel knows to swap the level rather
// than open the game anew.
void UIQuoteGame::GoLevelClick() {
    if (gameState != QuoteGameState::PLAY) return;
    playClick();
    if (auto* c = control(); c && c->uILevels_Challenge) c->uILevels_Challenge->Show(true);
}

void UIQuoteGame::update(float dt) {
    UIDialog::update(dt);
    if (touchBase) touchBase->InvokeUpdate(dt);
    timeSpace += dt;
    // Counting starts again from 0 each time: with steps of 0.3 the fourth one reaches 1.2 and
    // adds one.
    if (timeSpace > kPlaySecond) {
        ++quotePlayTime;
        timeSpace = 0;
    }
}
