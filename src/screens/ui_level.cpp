/*
 * Runs the level select: it sizes the chapter list from the player's progress, jumps to the page
 * held in the player data, and animates rows as they expand and collapse. A row's page and card
 * count are stored first by setPageIdnex; the expand and collapse steps then read them. Paged and
 * beforeItem remember the open row, so opening another can collapse it first. Row heights change
 * through tweens, while update scrolls an opening row to the base line frame by frame.
 */
#include "screens/ui_level.h"

#include "board/level_map.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "screens/level_index.h"
#include "screens/level_items.h"

#include <algorithm>

namespace {

constexpr std::string_view kName = "UILevel";

// The arguments are taken by value so that they survive the wait. The handle is tested afterwards,
// so a node destroyed meanwhile means the callback is dropped.
engine::Routine waitThen(engine::NodeHandle self, float seconds, std::function<void()> callback) {
    co_await engine::Seconds{seconds};
    if (self && callback) callback();
}

} // namespace

UILevel* UILevel::current() {
    auto* control = UIControl::selfInstance;
    return control ? control->uILevel : nullptr;
}

const std::vector<LevelMap>* UILevel::chapters() {
    return LevelIndex::chapters();
}

const GameLevel* UILevel::level(int index) {
    return LevelIndex::level(index);
}

// Progress picks the short or long list, and the chapter table caps it: a wanted length of 8 with
// 5 chapters gives 5. Without a table the list is empty.
int UILevel::rowCount() const {
    const int wanted = GameUser::Instance().levelProcress < kLongListFrom ? kShortList : kLongList;
    const auto* table = chapters();
    return std::min(wanted, table ? static_cast<int>(table->size()) : 0);
}

void UILevel::start() {
    if (btnClose) btnClose->onClick.connect([this] { btnCloseClick(); });
}

void UILevel::onEnable() {
    if (!scrollRect) return;
    if (rows) rows->ensureInit();
    scrollRect->refreshShownRows();
    scrollRect->setItemCount(rowCount(), false);
    const auto& user = GameUser::Instance();
    // The first row carries the screen's heading above it: a jump there shows the list from its top.
    scrollRect->moveToIndex(user.levelPage, user.levelPage == 0 ? -scrollRect->paddingTop : 0);
    // Rows must be laid out at the new position before the search below, which matches them by
    // data index rather than by their place among the children.
    scrollRect->updateRows();
    if (ItemContent == nullptr) return;
    for (const auto& row : ItemContent->children()) {
        auto* item = row->get<ListItem8>();
        if (!item || !row->activeSelf() || item->mItemDataIndex != user.levelPage) continue;
        // A stored card index outside the row's cards is ignored, and the list simply stays at
        // that page.
        const int card = user.levelPageItemIndex;
        if (card >= 0 && card < static_cast<int>(item->listItem9s.size()) && item->listItem9s[card])
            item->listItem9s[card]->btnShowChild();
        break;
    }
}

void UILevel::BeforeShow() {
    if (auto* control = UIControl::selfInstance) control->PushStack(kName);
    UIDialog::BeforeShow();
}

void UILevel::AfterShow() {
    // Undoes the disabling in btnCloseClick; otherwise a reopened list would stay disabled.
    if (scrollRect) scrollRect->setEnabled(true);
    UIDialog::AfterShow();
}

void UILevel::btnCloseClick() {
    if (stopListScrolling) stopListScrolling();
    if (scrollRect) scrollRect->setEnabled(false);
    // Balances the PushStack in BeforeShow, under the same name.
    if (auto* control = UIControl::selfInstance) control->PopStack(kName);
    VelmorGame::playClick();
    Close(true);
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter names are the level select's own
void UILevel::setPageIdnex(int _Index, int child, int _EXPindex) {
    // Call this before Ani_ChangeExpand_Open, which derives the row's height from childcount and
    // copies InPage into Paged.
    InPage = _Index;
    childcount = child;
    pageRoot = _EXPindex;
}

void UILevel::openHiden() {
    if (ClickMask) ClickMask->setActive(true);
}

void UILevel::closeHiden(bool back) {
    // -1 in Paged means that no row is open. After an expansion back is false, so the open row
    // stays remembered.
    if (back) InPage = Paged = pageRoot = -1;
    if (ClickMask) ClickMask->setActive(false);
}

void UILevel::growRow(engine::Node& item, float height, float seconds, std::function<void()> done) {
    // Starts from the current height, so a row caught halfway continues from there. Each step
    // reports the new size to the list.
    const float from = item.rect.sizeDelta.y;
    auto handle = item.handle();
    engine::tween::value(item, from, height, seconds, [this, handle](float h) {
        if (!handle) return;
        handle->rect.sizeDelta.y = h;
        if (auto* row = handle->get<ListItem8>(); row && scrollRect)
            scrollRect->rowSizeChanged(row->mItemDataIndex);
    }).onComplete(std::move(done));
}

void UILevel::Ani_ChangeExpand_Open(int, float, engine::Node& item) {
    // Worked out now because the opening may wait for another row to collapse, and childcount
    // could change by then.
    const float target = expandedHeight(childcount);
    auto open = [this, h = item.handle(), target] {
        if (!h) return;
        openHiden();
        Up_baseCenter(*h.get());
        growRow(*h.get(), target, kOpenSeconds, [this] { closeHiden(false); });
    };
    auto* previous = beforeItem.get();
    auto* before = previous ? previous->get<ListItem8>() : nullptr;
    // Paged still holds the previously opened page here; it is updated only at the end. The old
    // row is collapsed first only if it is still active and expanded.
    const bool other = Paged != -1 && previous != &item;
    if (other && before && previous->activeInHierarchy() && before->mIsExpand) {
        before->setBack();
        openHiden();
        growRow(*previous, ListItem8::kCollapsed, kSwitchSeconds, [open] { open(); });
    } else {
        open();
    }
    Paged = InPage;
    beforeItem = item.handle();
}

void UILevel::Ani_ChangeExpand_Close(int, float, engine::Node& item) {
    growRow(item, ListItem8::kCollapsed, kCloseSeconds, {});
    if (InPage == 0 || !CenterBaseLine || !scrollRect || !scrollRect->content) {
        closeHiden(true);
        return;
    }
    // Scroll so that the collapsing row comes to the centre line.
    const glm::vec3 line = CenterBaseLine->worldPosition();
    const glm::vec3 row = item.worldPosition();
    // World distance is divided by the content's vertical scale to get its own units: 100 at scale
    // 0.5 is a move of 200. A zero scale counts as 1.
    const float scale = scrollRect->content->worldMatrix()[1][1];
    float distance = glm::distance(row, line) / (scale != 0 ? scale : 1);
    if (row.y > line.y) distance = -distance;
    engine::Node& content = *scrollRect->content;
    const glm::vec2 at = content.rect.anchoredPosition;
    engine::tween::value(content, at.y, at.y + distance, kCloseSeconds, [h = content.handle()](float y) {
        if (h) h->rect.anchoredPosition.y = y;
    }).onComplete([this] { closeHiden(true); });
}

void UILevel::Up_baseCenter(engine::Node& item) {
    if (!BaseLine) return;
    // A row 40 above the line gives arrow -1 and space 2, so update lowers the content's y until
    // the row arrives.
    const float dy = item.worldPosition().y - BaseLine->worldPosition().y;
    arrow = dy > 0 ? -1 : 1; // a row above the line scrolls down to it
    if (std::abs(dy) > 1) space = 2;
    items = item.handle();
    starMove = true;
}

void UILevel::update(float dt) {
    if (!starMove) return;
    engine::Node* row = items.get();
    if (!row || !BaseLine || !scrollRect || !scrollRect->content) {
        starMove = false;
        return;
    }
    // Measured afresh each frame, as the row moves with the content. If arrow is -1 and dy goes
    // from 5 to -3, the direction flips and the scroll ends.
    const float dy = row->worldPosition().y - BaseLine->worldPosition().y;
    // A step that carries the row past the line ends the scroll as well.
    if (std::abs(dy) < kCentreWindow || (dy > 0 ? -1 : 1) != arrow) {
        starMove = false;
        return;
    }
    scrollRect->content->rect.anchoredPosition.y += dt * static_cast<float>(arrow * space) * kCentreSpeed;
}

void UILevel::DoWaitfor(float time, std::function<void()> callback) {
    scene().routines().start(node(), waitThen(node().handle(), time, std::move(callback)));
}
