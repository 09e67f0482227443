#pragma once

#include "engine/render/color.h"
#include "foundation/ui_dialog.h"

#include <array>
#include <vector>

namespace engine {
class Button;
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
    // By row of five titles: the cells' background; the victory badge's particles take the same.
    static constexpr std::array<engine::Color, 4> AcademicTitleBkgClolor{
        engine::Color::rgb(0xb87444), engine::Color::rgb(0x7f8da3), engine::Color::rgb(0xd09a14),
        engine::Color::rgb(0x6d5bd8)};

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
