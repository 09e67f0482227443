#include "quote/ui_levels_challenge.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "quote/chapter_items.h"
#include "quote/quote_level_data.h"
#include "quote/quote_rules.h"
#include "quote/ui_quote_game.h"
#include "services/analytics/ta_event.h"

namespace {

constexpr const char* kStackName = "UILevelChallenge";

void call(const std::function<void()>& link) {
    if (link) link();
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
    for (ListItem20* cell : chapter->items)
        cell->onStart = [this](int level) { StartLevel(level); };
    static const std::vector<std::vector<std::string>> none;
    chapter->SetItemData(ChapterCells(index, levels ? levels->firstBlankChars : none), index, index);
    return row;
}

void UILevels_Challenge::StartLevel(int level) {
    if (!quoteGame) return;
    if (quoteGame->gameState == QuoteGameState::NOTREADY) {
        call(links.inGameMusic);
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
    const bool quoteRunning = quoteGame && quoteGame->gameState != QuoteGameState::NOTREADY;
    afterCloseCallback = [quoteRunning, this] {
        if (!quoteRunning) call(links.showHome);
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
        quoteGame->ClearGameFiled();
        quoteGame->Close(true);
    }
    if (auto* c = UIControl::selfInstance) c->openUICanves();
    call(links.toClassic);
    const GameUser& user = GameUser::Instance();
    VelmorGame::TAEvent::SendEvent("quote_to_classic",
                                   {{"quote_game_id", quote_rules::GameId(user.curInLevel)},
                                    {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)},
                                    {"start_type", "quote_level_page"}});
}

void UILevels_Challenge::BeforeShow() {
    call(links.hideTop);
    if (mLoopListView) mLoopListView->refreshShownRows();
    if (auto* c = UIControl::selfInstance) c->PushStack(kStackName);
}

void UILevels_Challenge::AfterClose() {
    if (auto* c = UIControl::selfInstance) c->PopStack(kStackName);
    call(links.showTop);
}

void UILevels_Challenge::lateUpdate(float dt) {
    UIDialog::lateUpdate(dt);
    if (!mLoopListView || !goBottomBtn) return;
    goBottomBtn->node().setActive(mLoopListView->lowestShownIndex() !=
                                  quote_rules::BottomRow(GameUser::Instance()));
}
