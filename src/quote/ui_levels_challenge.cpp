/*
 * Drives the chapter list and the ways out of it: to a level, back home or over to the classic
 * game. Rows are bound on demand in OnGetItemByIndex, which hands their clicks to StartLevel and
 * GotoClassic. BeforeShow closes the top bar and pushes the stack entry; AfterClose pops it and
 * brings the bar back. Whether a quote already runs behind the list, read from quoteGame's
 * gameState, decides how a level opens and where exit leads.
 */
#include "quote/ui_levels_challenge.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "quote/chapter_items.h"
#include "quote/quote_level_data.h"
#include "quote/quote_rules.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_home.h"
#include "screens/ui_top.h"
#include "services/analytics/ta_event.h"

namespace {

constexpr const char* kStackName = "UILevelChallenge";

UIControl* control() {
    return UIControl::selfInstance;
}

void playClick() {
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
}

void showTop() {
    UITop* top = control() ? control()->uITop : nullptr;
    if (!top) return;
    top->Show(true);
    top->UpdateMoney();
    top->showAni();
}

} // namespace

void UILevels_Challenge::InitListView() {
    mLoopListView->init(quote_rules::ChapterRows(GameUser::Instance()),
                        [this](engine::ListView& list, int index) { return OnGetItemByIndex(list, index); });
}

void UILevels_Challenge::ResetRows() {
    mLoopListView->setItemCount(quote_rules::ChapterRows(GameUser::Instance()));
}

engine::Node* UILevels_Challenge::OnGetItemByIndex(engine::ListView& listView, int index) {
    if (index < 0 || index >= GameUser::Instance().quoteLevelsAllChapterCount) return nullptr;
    engine::Node* row = listView.newRow(kRowTemplate);
    auto* chapter = row ? row->get<ListItem19>() : nullptr;
    if (!chapter) return row;
    chapter->title = title;
    // The handlers are set at each bind, as the template's rows come without them.
    for (ListItem20* cell : chapter->items)
        cell->onStart = [this](int level) { StartLevel(level); };
    chapter->onClassic = [this] { GotoClassic(); };
    static const std::vector<std::vector<std::string>> none;
    chapter->SetItemData(ChapterCells(index, levels ? levels->firstBlankChars : none), index, index);
    return row;
}

void UILevels_Challenge::StartLevel(int level) {
    if (!quoteGame) return;
    // With no quote running, the game is activated and shown first, since DoInitGame waits for its
    // field to be active before it builds the level. A quote already running only swaps its level
    // through GotoLevel.
    if (quoteGame->gameState == QuoteGameState::NOTREADY) {
        if (VelmorGame::GameMusic::instance) VelmorGame::GameMusic::instance->PlayMusic(true);
        quoteGame->node().setActive(true);
        quoteGame->Show(true);
        quoteGame->node().scene().routines().start(quoteGame->node(),
                                                   UIQuoteGame::DoInitGame(quoteGame, level));
        Close(true);
        return;
    }
    Close(true);
    quoteGame->GotoLevel(level);
}

void UILevels_Challenge::ExitClick() {
    playClick();
    const bool quoteRunning = quoteGame && quoteGame->gameState != QuoteGameState::NOTREADY;
    // quoteRunning is fixed at the click. Over a running quote the close simply uncovers it;
    // otherwise home is opened. The callback empties itself so that a later close from StartLevel
    // does not lead home.
    afterCloseCallback = [quoteRunning, this] {
        if (UIControl* c = control(); c && !quoteRunning) {
            c->openUICanves();
            if (c->uIHome) c->uIHome->Show(true);
        }
        afterCloseCallback = nullptr;
    };
    Close(true);
}

// With every chapter unlocked there is no locked row to go to: the last row is the bottom.
void UILevels_Challenge::GoBottomClick() {
    mLoopListView->moveToIndex(quote_rules::BottomRow(GameUser::Instance()));
}

void UILevels_Challenge::GotoClassic() {
    Close(true);
    if (quoteGame) {
        // Clearing sets the game to NOTREADY, so the next StartLevel takes the full opening path
        // again.
        quoteGame->ClearGameFiled();
        quoteGame->Close(true);
    }
    showTop();
    UIQuoteGame::OpenClassicGame();
    const GameUser& user = GameUser::Instance();
    VelmorGame::TAEvent::SendEvent("quote_to_classic",
                                   {{"quote_game_id", quote_rules::GameId(user.curInLevel)},
                                    {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)},
                                    {"start_type", "quote_level_page"}});
}

void UILevels_Challenge::BeforeShow() {
    if (UIControl* c = control(); c && c->uITop) {
        c->uITop->Close(true);
        c->uITop->hideAni();
    }
    // Rows built earlier may show old progress, so they are refreshed before the list appears.
    if (mLoopListView) mLoopListView->refreshShownRows();
    if (auto* c = control()) c->PushStack(kStackName);
}

void UILevels_Challenge::AfterClose() {
    UIControl* c = control();
    if (!c) return;
    c->PopStack(kStackName);
    showTop();
}

void UILevels_Challenge::lateUpdate(float dt) {
    UIDialog::lateUpdate(dt);
    if (!mLoopListView || !goBottomBtn) return;
    // With three chapters unlocked and more to come, the locked row is index 3, and the button
    // stays until that row is the lowest one shown.
    goBottomBtn->node().setActive(mLoopListView->lowestShownIndex() !=
                                  quote_rules::BottomRow(GameUser::Instance()));
}
