#pragma once

#include "foundation/ui_dialog.h"

#include <array>
#include <vector>

namespace engine {
class Button;
struct Color;
class Node;
class ScrollView;
class Text;
} // namespace engine

// One title of the titles list.
struct AcademicTitleCell {
    engine::Node* root = nullptr;
    engine::Node* picture = nullptr;
    engine::Node* background = nullptr;
    engine::Text* name = nullptr;
    engine::Text* points = nullptr;
    engine::Node* light = nullptr;
    engine::Node* star = nullptr;
    engine::Node* large = nullptr;
};

// The titles earned by brilliance, five to a row, the player's own lit.
class UIAcademicTitle : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "uIAcademicTitle";
    static constexpr int kPerRow = 5;

    engine::ScrollView* loopListView2 = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Node* levelContent = nullptr;
    std::vector<std::array<AcademicTitleCell, kPerRow>> rows;
    float rowHeight = 0;

    static UIAcademicTitle& Build(engine::Node& parent);

    // Fills row `r` for the player's title `current` (-1 before the first).
    void ShowRow(int r, int current);
    void btnCloseShow();

    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;
};
