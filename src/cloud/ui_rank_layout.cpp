/*
 * Builds the two-page leaderboard dialog in code and stores pointers to the parts in UIRank's
 * fields, which is how the screen reaches them afterwards. The dialog's panel has to exist first,
 * since the tabs, score header, pages, own row and buttons are all placed inside it. Both pages
 * take the same rectangle, so one of them must be inactive at any time; the dialog starts on the
 * all-time list.
 */
#include "cloud/cloud_layout.h"
#include "cloud/rank_pieces.h"
#include "cloud/ui_rank.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

namespace {

using cloud_layout::place;
using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1160, 1880};
constexpr glm::vec2 kTab{400, 100};
constexpr float kTabsY = -190;
constexpr float kHeadY = -280;
// Heights kept free above and below a page. In the 1880 high panel they leave 1880 - 460 - 500 =
// 920 for the page itself.
constexpr float kListTop = 460, kListBottom = 500;

// The score line under the tabs: a star and the player's points, then the list's date or countdown.
void header(UIRank& rank, Node& panel) {
    Node& score = place(panel, "titleScore", {600, 90}, {0.5f, 1}, {40, kHeadY});
    rank.titleScoreTxt = &look::label(score, "titleScoreTxt", "0", look::type::headline * 0.8f, palette::ink);
    look::icon(place(panel, "titleStar", {80, 80}, {0.5f, 1}, {-240, kHeadY}), "glyph", look::glyph::star, 72,
               palette::gold);
    // Hangs from the score line, at -280 - 75 = -355, so it moves along when kHeadY changes and
    // stays inside the room kListTop reserves.
    Node& date = place(panel, "lastUpDate", {900, 60}, {0.5f, 1}, {0, kHeadY - 75});
    rank.lastUpDateTxt = &look::label(date, "lastUpDateTxt", "", look::type::small, palette::inkSoft);
}

// The room between the header and the own row, where either page sits.
Node& page(Node& panel, std::string name) {
    Node& page = look::fill(panel, std::move(name));
    page.rect.sizeDelta = {-60, -(kListTop + kListBottom)};
    // The two margins differ, so shrinking alone would leave the page off its place: (500 - 460) /
    // 2 moves it up by 20.
    page.rect.anchoredPosition = {0, (kListBottom - kListTop) / 2};
    return page;
}

// This month's page: the points gathered since the first of the month and how long it runs.
Node& monthPage(UIRank& rank, Node& panel) {
    // The local variable hides the function of the same name, so the call needs the leading
    // colons.
    Node& page = ::page(panel, "month");
    look::icon(place(page, "trophy", {360, 360}, {0.5f, 0.5f}, {0, 260}), "glyph", look::glyph::trophy, 340,
               palette::gold);
    Node& points = place(page, "monthScore", {800, 130}, {0.5f, 0.5f}, {0, 0});
    rank.monthScoreTxt = &look::label(points, "monthScoreTxt", "0", look::type::headline, palette::second);
    look::label(place(page, "monthCaption", {900, 70}, {0.5f, 0.5f}, {0, -100}), "label",
                "BRILLIANCE THIS MONTH", look::type::caption, palette::inkSoft);
    look::label(place(page, "monthHint", {860, 160}, {0.5f, 0.5f}, {0, -250}), "label",
                "Every level you win this month lifts you up the board.", look::type::body, palette::ink);
    return page;
}

} // namespace

UIRank& UIRank::build(Node& canvas) {
    rank_pieces::registerRowTemplate(canvas);
    auto& rank = cloud_layout::dialog<UIRank>(canvas, "UIRank", "LEADERBOARD", kPanel);
    Node& panel = cloud_layout::panelOf(rank);
    rank.rectTransform = &panel;
    const auto allTab = rank_pieces::buildTab(panel, "allTimeBtn", "ALL TIME", kTab, {-210, 0});
    const auto monthTab = rank_pieces::buildTab(panel, "monthBtn", "THIS MONTH", kTab, {210, 0});
    // The tabs are built with just their x offsets. The loop anchors them to the panel's top and
    // writes y alone, which keeps the -210 and 210 that set the 400 wide tabs 20 apart.
    for (Node* tab : {&allTab.button->node(), &monthTab.button->node()}) {
        tab->rect.anchorMin = tab->rect.anchorMax = {0.5f, 1};
        tab->rect.anchoredPosition.y = kTabsY;
    }
    rank.allTimeBtn = allTab.button;
    rank.btnAllTimeObj = allTab.chosen;
    rank.monthBtn = monthTab.button;
    rank.btnMonthObj = monthTab.chosen;
    header(rank, panel);

    Node& allTime = page(panel, "allTime");
    rank.allTimeListView = &rank_pieces::buildList(allTime, "allTimeScrollRect");
    rank.allTime = &allTime;
    rank.month = &monthPage(rank, panel);
    // The month page covers the same rectangle as the all-time page, so it has to start hidden.
    rank.month->setActive(false);

    // The own row and the button below it live in the 500 units kListBottom keeps free; moving
    // them higher means raising that constant too.
    Node& self = place(panel, "self", {rank_pieces::kRowWidth, rank_pieces::kRowHeight}, {0.5f, 0}, {0, 300});
    rank.allTimeSelfRank = &rank_pieces::buildSelfRow(self, "allTimeSelfRank");
    Node& more = place(panel, "newBoard", {620, 140}, {0.5f, 0}, {0, 120});
    rank.btnNewBoard =
        &look::pillButton(more, "btnNewBoard", "WORLD BOARDS", look::ButtonStyle::Second, {620, 140});
    rank.checkBtnObj = &place(panel, "checkBtnObj", {10, 10});
    rank.btnBack = &look::closeButton(panel, "btnBack");
    return rank;
}
