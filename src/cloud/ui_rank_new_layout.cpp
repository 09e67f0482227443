/*
 * Builds the six-board leaderboard dialog and stores its parts in UIRankNew's fields. Per-board
 * parts go into arrays indexed by Board, so a board's button, page and list share one index. The
 * month tab has its own button row, score line and date, laid over the same places as the all-time
 * ones, and starts hidden. The screen therefore begins on the all-time world board, with its list
 * inactive until showList() turns it on.
 */
#include "cloud/cloud_layout.h"
#include "cloud/rank_pieces.h"
#include "cloud/ui_rank_new.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/shape.h"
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
constexpr glm::vec2 kBoardTab{300, 84};
constexpr float kTabsY = -190, kBoardsY = -300, kScoreY = -400;
// Together these leave 1880 - 530 - 300 = 1050 for a board's page. The top margin has to clear the
// date line at -470, the bottom one the own row at 120.
constexpr float kListTop = 530, kListBottom = 300;
constexpr std::array<const char*, 3> kBoardNames{"REGION", "WORLD", "FRIENDS"};
// Full Board order, unlike kBoardNames, which holds the three places within a tab. Board 4 takes
// alltime_world_Btn here and WORLD there.
constexpr std::array<const char*, UIRankNew::kBoards> kButtonNames{"month_region_Btn",  "month_world_Btn",
                                                                   "month_friend_Btn",  "alltime_region_Btn",
                                                                   "alltime_world_Btn", "alltime_friend_Btn"};

// Leaves x alone, so the offset a tab was built with survives.
Node& topAnchored(Node& node, float y) {
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 1};
    node.rect.anchoredPosition.y = y;
    return node;
}

// One tab's row of board buttons; `first` is its first board's index.
Node& boardGroup(UIRankNew& rank, Node& panel, const char* name, int first) {
    Node& group = place(panel, name, {kPanel.x, kBoardTab.y}, {0.5f, 1}, {0, kBoardsY});
    for (int i = 0; i < 3; ++i) {
        // Needs the three boards of a tab to follow each other in the enum: first 3 and place 1
        // give board 4, AlltimeWorld.
        const int board = first + i;
        // Centres the row on its middle button: the places lie at -330, 0 and 330, which leaves 30
        // between buttons 300 wide.
        const auto tab = rank_pieces::buildTab(group, kButtonNames[static_cast<std::size_t>(board)],
                                               kBoardNames[static_cast<std::size_t>(i)], kBoardTab,
                                               {(static_cast<float>(i) - 1) * (kBoardTab.x + 30), 0});
        rank.boardBtns[static_cast<std::size_t>(board)] = tab.button;
        rank.btnMasks[static_cast<std::size_t>(board)] = tab.idle;
        rank.btnChosen[static_cast<std::size_t>(board)] = tab.chosen;
        // No month button starts as chosen; SwitchLeadboards() marks one when the month tab is
        // opened.
        tab.Choose(board == UIRankNew::AlltimeWorld);
    }
    return group;
}

// The player's points on this tab, with the region the region board stands for.
Node& scoreLine(Node& panel, const char* name, engine::Text*& score, engine::Text*& region) {
    // The two text pointers are references to the caller's fields, so each call fills the pair of
    // its own tab.
    Node& line = place(panel, name, {kPanel.x - 120, 80}, {0.5f, 1}, {0, kScoreY});
    look::icon(place(line, "star", {70, 70}, {0, 0.5f}, {15, 0}), "glyph", look::glyph::star, 64,
               palette::gold);
    Node& points = place(line, "score", {420, 80}, {0, 0.5f}, {100, 0});
    score = &look::label(points, "txt", "0", look::type::title, palette::ink, engine::HAlign::Left);
    Node& where = place(line, "region", {460, 70}, {1, 0.5f}, {0, 0});
    region = &look::label(where, "txt", "", look::type::caption, palette::inkSoft, engine::HAlign::Right);
    // The place name is filled in at run time, so it is shown as plain text and markup in it is
    // not interpreted.
    region->settings.richText = false;
    return line;
}

// A board's page: its list, and on a friends board the invitation to sign in.
void boardPage(UIRankNew& rank, Node& panel, int board) {
    Node& page = look::fill(panel, "leadboard" + std::to_string(board));
    page.rect.sizeDelta = {-60, -(kListTop + kListBottom)};
    // The top margin is the larger one, so the page moves down: (300 - 530) / 2 = -115.
    page.rect.anchoredPosition = {0, (kListBottom - kListTop) / 2};
    page.setActive(board == UIRankNew::AlltimeWorld);
    rank.leadboards[static_cast<std::size_t>(board)] = &page;
    auto& list = rank_pieces::buildList(page, "mLoopListView");
    // Hidden apart from its page, because a page can be open while its rows are still loading or
    // the player is signed out.
    list.node().setActive(false);
    rank.mLoopListViews[static_cast<std::size_t>(board)] = &list;
    // The remaining parts exist on the two friends boards alone, which is why loginObj has two
    // slots and not six.
    if (board != UIRankNew::MonthFriend && board != UIRankNew::AlltimeFriend) return;
    Node& login = look::fill(page, "loginObj");
    // Fills the same page as the list, so SwitchLeadboards() shows one and hides the other.
    login.setActive(false);
    look::icon(place(login, "icon", {300, 300}, {0.5f, 0.5f}, {0, 260}), "glyph", 0xF004, 260,
               palette::second);
    look::label(place(login, "words", {860, 200}, {0.5f, 0.5f}, {0, 20}), "label",
                "Sign in to see how you rank among your friends.", look::type::body, palette::ink);
    Node& slot = place(login, "login", {560, 150}, {0.5f, 0.5f}, {0, -200});
    auto& button =
        look::pillButton(slot, board == UIRankNew::MonthFriend ? "month_FBLogin_Btn" : "alltime_FBLogin_Btn",
                         "SIGN IN", look::ButtonStyle::Go, {560, 150});
    // Slot 0 for the month and 1 for all-time must match the choice made in SwitchLeadboards() and
    // DrawFriendData().
    const bool month = board == UIRankNew::MonthFriend;
    (month ? rank.month_FBLogin_Btn : rank.alltime_FBLogin_Btn) = &button;
    rank.loginObj[month ? 0 : 1] = &login;
}

Node& loading(UIRankNew& rank, Node& panel) {
    Node& pill = place(panel, "loadingObj", {420, 110}, {0.5f, 0.5f}, {0, 40});
    auto& shape = pill.add<engine::Shape>();
    shape.color = palette::second;
    // Half the pill's height of 110, which makes its ends round.
    shape.radii = engine::CornerRadii::all(55);
    shape.shadowColor = palette::shadow;
    Node& words = look::fill(pill, "words");
    words.rect.anchoredPosition = {30, 0};
    rank.loadingTxt = &look::label(words, "loadingTxt", "LOADING", look::type::caption, palette::white,
                                   engine::HAlign::Center);
    // update() moves the dots just while this node is active, so hiding it also rests the
    // animation.
    pill.setActive(false);
    return pill;
}

} // namespace

UIRankNew& UIRankNew::build(Node& canvas) {
    auto& rank = cloud_layout::dialog<UIRankNew>(canvas, "UIRankNew", "LEADERBOARDS", kPanel);
    Node& panel = cloud_layout::panelOf(rank);
    rank.rectTransform = &panel;
    const auto month = rank_pieces::buildTab(panel, "monthBtn", "THIS MONTH", kTab, {-210, 0});
    const auto alltime = rank_pieces::buildTab(panel, "alltimeBtn", "ALL TIME", kTab, {210, 0});
    // buildTab() was given y 0, so the height is set here, measured from the panel's top.
    topAnchored(month.button->node(), kTabsY);
    topAnchored(alltime.button->node(), kTabsY);
    month.Choose(false);
    // Must agree with the groups hidden below: all-time is the tab in front.
    alltime.Choose(true);
    rank.monthBtn = month.button;
    rank.monthBtn_obj = month.chosen;
    rank.monthBtn_idle = month.idle;
    rank.alltimeBtn = alltime.button;
    rank.alltimeBtn_obj = alltime.chosen;
    rank.alltimeBtn_idle = alltime.idle;
    rank.month_Btn_group = &boardGroup(rank, panel, "month_Btn_group", MonthRegion);
    rank.month_Btn_group->setActive(false);
    rank.alltime_Btn_group = &boardGroup(rank, panel, "alltime_Btn_group", AlltimeRegion);
    rank.month_brilliance_obj =
        &scoreLine(panel, "month_brilliance_obj", rank.month_brilliance_txt, rank.regionTxt_Month);
    rank.month_brilliance_obj->setActive(false);
    rank.alltime_brilliance_obj =
        &scoreLine(panel, "alltime_brilliance_obj", rank.alltime_brilliance_txt, rank.regionTxt_Alltime);
    Node& date = place(panel, "date_obj", {900, 50}, {0.5f, 1}, {0, kScoreY - 70});
    rank.date_txt = &look::label(date, "date_txt", "", look::type::small, palette::inkSoft);
    // The countdown concerns the month alone; tabLook() shows the date with that tab.
    date.setActive(false);
    rank.date_obj = &date;
    for (int board = 0; board < kBoards; ++board)
        boardPage(rank, panel, board);
    rank.loadingObj = &loading(rank, panel);
    // One own row serves all six boards. It sits on the panel, outside the pages, so it stays in
    // view when they change, and InitSelfItemData() redraws it for the chosen board.
    Node& self = place(panel, "self", {rank_pieces::kRowWidth, rank_pieces::kRowHeight}, {0.5f, 0}, {0, 120});
    rank.selfRankItem = &rank_pieces::buildSelfRow(self, "selfRankItem");
    rank.exit_btn = &look::closeButton(panel, "exit_btn");
    return rank;
}
