/*
 * Feeds the combo banner with the level's words and the words found, and tells it whether a new
 * word crosses the one before.
 */
#include "board/block.h"
#include "board/ui_combo.h"
#include "board/ui_game.h"
#include "foundation/app/ui_control.h"

// Positions are compared, not pointers, so two Block objects on one square count as a crossing. An
// index out of range, such as -1, gives false.
bool UIGame::wordsCross(int a, int b) const {
    const auto in = [this](int k) { return k >= 0 && static_cast<std::size_t>(k) < useBlocks.size(); };
    if (!in(a) || !in(b)) return false;
    for (const Block* x : useBlocks[static_cast<std::size_t>(a)])
        for (const Block* y : useBlocks[static_cast<std::size_t>(b)])
            if (x->Findpos == y->Findpos) return true;
    return false;
}

UICombo* UIGame::combo() {
    return UIControl::selfInstance ? UIControl::selfInstance->uICombo : nullptr;
}

void UIGame::initComboo() {
    UICombo* combo = UIGame::combo();
    if (!combo) return;
    if (!enShowComboo) {
        combo->firstInit();
        return;
    }
    combo->Init(comboColour, speciladData ? static_cast<int>(speciladData->size()) : 0,
                cheatAnswer ? *cheatAnswer : std::vector<std::string>{}, ExtraWordld);
}

// Must run while lastIndex and lastOperaStr still describe the previous word; once moved on, the
// new word would be compared with itself and would cross.
void UIGame::checkComboo(const std::string& inputText, int nowIndex) {
    UICombo* combo = UIGame::combo();
    if (!enShowComboo || !combo) return;
    const bool isCross = lastIndex != -1 && wordsCross(nowIndex, lastIndex);
    combo->checkProcress(inputText, lastOperaStr, isCross);
}

// Won: no banner for words that land after the win.
void UIGame::comboWon() {
    UICombo* combo = UIGame::combo();
    if (!combo) return;
    combo->setFinishGame();
    combo->aniEnd();
}
