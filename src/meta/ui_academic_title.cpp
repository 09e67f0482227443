/*
 * Shows the list of titles and marks how far the player has come. BeforeShow registers the dialog
 * on the UI stack; AfterShow then turns the list on, has ShowRow fill the rows for the current
 * title and scrolls to the player's row. AfterClose hides the list again and takes the name off
 * the stack. Titles are numbered from 0 across the rows, and -1 stands for a player without one.
 */
#include "meta/ui_academic_title.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "look/palette.h"
#include "meta/profile_art.h"
#include "services/analytics/ga_event.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using engine::Color;

// By row: the text colour of titles not reached yet.
constexpr std::array<Color, 4> AcademicTitleTextColor{Color::rgb(0xf3d2bb), Color::rgb(0xdbe2ec),
                                                      Color::rgb(0xffeab0), Color::rgb(0xd9d2ff)};

template <class T> const T& byRow(const std::array<T, 4>& table, int r) {
    // Rows past the fourth start over with the first colour: row 5 takes entry 1. The row must not
    // be negative.
    return table[static_cast<std::size_t>(r) % table.size()];
}
void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
int currentTitle() {
    auto* c = UIControl::selfInstance;
    // Without a UIControl this gives -1, so no title counts as reached.
    return c ? c->returnUserTitleName(GameUser::Instance().Brilliance) : -1;
}

} // namespace

void UIAcademicTitle::BeforeShow() {
    if (auto* c = UIControl::selfInstance) c->PushStack(kStackName);
    VelmorGame::GAEvent::Instance()->SendCustom("Flow_UIAcademicTitle:Click");
}

void UIAcademicTitle::AfterShow() {
    show(levelContent, true);
    const int t = currentTitle();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        ShowRow(r, t);
    if (!loopListView2 || !loopListView2->content) return;
    // The player's row goes to the top, as far as the list can scroll; a short list stays at the top.
    engine::Node& content = *loopListView2->content;
    const float view = loopListView2->viewRect().size().y;
    // Content is at least as tall as the view, which keeps scrollable at zero or more. With rows
    // of 404 and a view of 1200, four rows give 1616 and 416 to scroll, so row 3 stops at 416
    // instead of 1212.
    content.rect.sizeDelta.y = std::max(static_cast<float>(rows.size()) * rowHeight, view);
    const float scrollable = content.rect.sizeDelta.y - view;
    // Title 12 is in row 2; -1 is treated as row 0.
    const int row = std::max(0, t) / kPerRow;
    loopListView2->content->rect.anchoredPosition = {
        0, std::min(static_cast<float>(row) * rowHeight, scrollable)};
}

void UIAcademicTitle::ShowRow(int r, int current) {
    if (r < 0 || r >= static_cast<int>(rows.size())) return;
    bool past = false;
    for (int j = 0; j < kPerRow; ++j) {
        AcademicTitleCell& cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
        const int k = kPerRow * r + j;
        // A title beyond the list hides its cell and those after it.
        past = past || k >= UIControl::TitleCount();
        // With 12 titles, row 2 shows titles 10 and 11 and hides its other three cells.
        show(cell.root, !past);
        if (past) continue;
        if (cell.picture) profile_art::drawTitleBadge(*cell.picture, k);
        if (cell.large) profile_art::drawTitleBadge(*cell.large, k);
        if (cell.points) cell.points->setText("Brilliance " + std::to_string(UIControl::TitleBrilliance(k)));
        if (cell.name) cell.name->setText(std::string{profile_art::TitleName(k)});
        // The background node has to carry a Shape, which buildCell adds.
        if (cell.background)
            cell.background->get<engine::Shape>()->color = byRow(UIAcademicTitle::AcademicTitleBkgClolor, r);
        // The light and the large badge belong to the current title alone, the star to it and
        // those before; with -1 none of them show.
        show(cell.light, k == current);
        show(cell.star, k <= current);
        show(cell.large, k == current);
        const Color text = k <= current ? look::palette::white : byRow(AcademicTitleTextColor, r);
        for (auto* label : {cell.name, cell.points})
            if (label) label->color = text;
    }
}

void UIAcademicTitle::btnCloseShow() {
    VelmorGame::playClick();
    Close(true);
}

void UIAcademicTitle::AfterClose() {
    show(levelContent, false);
    // Pairs with the PushStack in BeforeShow and must use the same name.
    if (auto* c = UIControl::selfInstance) c->PopStack(kStackName);
}
