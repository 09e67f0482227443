#pragma once

#include "foundation/ui_dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class ListView;
class Node;
} // namespace engine
class QuoteLevelStore;
class UIQuoteGame;

// The quote chapter list: one row a chapter, and a locked row below the unlocked ones.
class UILevels_Challenge : public VelmorGame::UIDialog {
public:
    static constexpr const char* kRowTemplate = "chapItem";

    static UILevels_Challenge& build(engine::Node& canvas);

    const QuoteLevelStore* levels = nullptr;
    UIQuoteGame* quoteGame = nullptr;
    engine::ListView* mLoopListView = nullptr;
    engine::Button* exitBtn = nullptr;
    engine::Button* goBottomBtn = nullptr;
    engine::Node* title = nullptr;

    void InitListView();
    // Rows by the unlocked chapters, after an unlock.
    void ResetRows();
    engine::Node* OnGetItemByIndex(engine::ListView& listView, int index);
    void ExitClick();
    void GoBottomClick();
    void StartLevel(int level);
    void GotoClassic();

    void BeforeShow() override;
    void AfterClose() override;
    void lateUpdate(float dt) override;
};
