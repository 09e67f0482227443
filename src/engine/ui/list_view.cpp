/*
 * Keeps a long vertical list cheap by giving nodes only to rows near the view. heights_ holds a
 * height for each index, an estimate until the row is bound, and row positions and the content
 * height are summed from it. updateRows drives the rest: it works out the visible range, recycles
 * rows outside it into pool_, binds missing ones through the provider and places what is shown.
 * The scroll position lives in the content node itself, so lateUpdate lets the base class move
 * that node first and then fits rows to it.
 */
#include "engine/ui/list_view.h"

#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int settlePasses = 4; // newly measured rows may reveal further rows; a few passes settle it
} // namespace

void ListView::awake() {
    vertical = true;
    horizontal = false;
}

void ListView::init(int count, RowProvider provider) {
    provider_ = std::move(provider);
    setItemCount(count, true);
}

// Rows are recycled before the arrays change size, while their indices still match. Resizing
// leaves existing entries alone, so known heights survive and only added rows start from the
// estimate.
void ListView::setItemCount(int count, bool resetPosition) {
    count = std::max(0, count);
    recycleAll();
    heights_.resize(static_cast<size_t>(count), estimatedRowHeight);
    measured_.resize(static_cast<size_t>(count), false);
    if (content) {
        RectTransform& r = content->rect;
        // Stretched across the parent and hung from its top edge, the content has a y position
        // equal to the distance scrolled, which scrollOffset relies on.
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta.x = 0;
    }
    if (resetPosition) {
        stopMovement();
        setScrollOffset(0);
    }
    updateRows();
}

float ListView::topOf(int index) const {
    float top = paddingTop;
    for (int i = 0; i < index && i < itemCount(); ++i)
        top += heights_[i] + spacing;
    return top;
}

// topOf adds spacing after each row, the last included, so one is taken off again. Three rows of
// 100 with spacing 10 and paddings of 20 give 350 - 10 + 20 = 360.
float ListView::contentHeight() const {
    return topOf(itemCount()) - (itemCount() > 0 ? spacing : 0) + paddingBottom;
}

float ListView::scrollOffset() const {
    return content ? content->rect.anchoredPosition.y : 0;
}

void ListView::setScrollOffset(float offset) {
    if (content) content->rect.anchoredPosition.y = offset;
}

// First and last index overlapping the view widened by `extra` at both ends, or {-1, -1} for none.
// With rows of 100, no spacing or padding, a view of 250 and an offset of 150, the span 150 to 400
// gives {1, 3}; row 4 starts at 400 and ends the search.
std::pair<int, int> ListView::visibleRange(float extra) const {
    float viewHeight = viewRect().size().y;
    float from = scrollOffset() - extra, to = scrollOffset() + viewHeight + extra;
    int first = -1, last = -1;
    float top = paddingTop;
    for (int i = 0; i < itemCount(); ++i) {
        float bottom = top + heights_[i];
        if (bottom > from && top < to) {
            if (first < 0) first = i;
            last = i;
        }
        if (top >= to) break;
        top = bottom + spacing;
    }
    return {first, last};
}

Node* ListView::newRow(std::string_view templateName) {
    if (!content) return nullptr;
    auto pooled = pool_.find(templateName);
    if (pooled != pool_.end()) {
        auto& free = pooled->second;
        while (!free.empty()) {
            Node* row = free.back().get();
            free.pop_back();
            // A pooled handle can outlive its node; such entries are dropped and the search goes
            // on.
            if (!row) continue;
            row->setActive(true);
            return row;
        }
    }
    Node* row = scene().instantiate(templateName, *content);
    if (row) templateOf_[row] = std::string(templateName);
    return row;
}

void ListView::recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    if (Node* row = it->second.node.get()) {
        row->setActive(false);
        pool_[it->second.templateName].push_back(it->second.node);
    }
    shown_.erase(it);
}

void ListView::recycleAll() {
    // recycle erases the entry it is given, so the loop takes the first one afresh each time and
    // ends.
    while (!shown_.empty())
        recycle(shown_.begin()->first);
}

// The height is read as soon as the provider returns, so the row must already have its size by
// then. A null row leaves the index unshown, and the next updateRows asks for it again.
void ListView::bind(int index) {
    if (!provider_ || shown_.count(index)) return;
    Node* row = provider_(*this, index);
    if (!row) return;
    auto name = templateOf_.find(row);
    shown_[index] = {row->handle(), name != templateOf_.end() ? name->second : std::string()};
    RectTransform& r = row->rect;
    r.anchorMin = r.anchorMax = {0.5f, 1};
    r.pivot = {0.5f, 1};
    heights_[index] = row->localRect().size().y;
    measured_[index] = true;
}

void ListView::placeRows() {
    if (!content) return;
    content->rect.sizeDelta.y = contentHeight();
    for (auto& [index, row] : shown_) {
        // y points up and rows hang from the content's top, hence the minus sign.
        if (Node* n = row.node.get()) n->rect.anchoredPosition = {0, -topOf(index)};
    }
}

void ListView::updateRows() {
    if (!content) return;
    for (int pass = 0; pass < settlePasses; ++pass) {
        auto [first, last] = visibleRange(margin);
        // Collected first because recycle erases from shown_, which must not happen during the
        // walk. With an empty range of {-1, -1} every shown row counts as gone and the binding
        // loop below doesn't run.
        std::vector<int> gone;
        for (auto& [index, row] : shown_) {
            if (index < first || index > last || !row.node) gone.push_back(index);
        }
        for (int index : gone)
            recycle(index);
        bool changed = false;
        // Taken before any binding, since new heights shift the range that decides which rows lie
        // above the screen.
        int firstOnScreen = visibleRange(0).first;
        for (int i = first; i >= 0 && i <= last; ++i) {
            if (shown_.count(i)) continue;
            float before = heights_[i];
            bind(i);
            float delta = heights_[i] - before;
            if (delta == 0) continue;
            changed = true;
            // A row measured above the screen differs from its estimate: keep what is on screen still.
            if (i < firstOnScreen) setScrollOffset(scrollOffset() + delta);
        }
        placeRows();
        // Changed heights move the range, so another pass checks it; a pass without changes means
        // it has settled.
        if (!changed) break;
    }
}

void ListView::moveToIndex(int index, float offset) {
    if (itemCount() == 0) return;
    index = std::clamp(index, 0, itemCount() - 1);
    stopMovement();
    // Rows above the target count by estimate until bound; binding the rows there gives their real
    // heights, and a second placement puts the target exactly at the top.
    for (int pass = 0; pass < 2; ++pass) {
        float room = std::max(0.0f, contentHeight() - viewRect().size().y);
        // The second pass stops at the end of the content: with 1000 of content in a view of 300,
        // a row at 900 gives an offset of 700.
        setScrollOffset(std::clamp(topOf(index) + offset, 0.0f, pass == 0 ? topOf(index) + offset : room));
        updateRows();
    }
}

void ListView::refreshShownRows() {
    // The indices are copied because recycleAll empties shown_. The recycled rows are in the pool
    // again by the time the provider calls newRow.
    std::vector<int> indices;
    for (auto& [index, row] : shown_)
        indices.push_back(index);
    recycleAll();
    for (int index : indices) {
        // The provider receives the list and may shrink it while this loop runs.
        if (index < itemCount()) bind(index);
    }
    updateRows();
}

void ListView::rowSizeChanged(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    Node* row = it->second.node.get();
    if (!row) return;
    float height = row->localRect().size().y;
    float delta = height - heights_[index];
    if (delta == 0) return;
    // A row above the view grows or shrinks without moving what is on screen.
    int first = firstShownIndex();
    // Stored only after the first visible index is known, as the new height would alter that
    // answer. If row 0 grows from 100 to 130 while row 3 is the first on screen, the offset rises
    // by 30.
    heights_[index] = height;
    if (first >= 0 && index < first) setScrollOffset(scrollOffset() + delta);
    updateRows();
}

Node* ListView::shownRow(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.node.get();
}

int ListView::firstShownIndex() const {
    return visibleRange(0).first;
}
int ListView::lowestShownIndex() const {
    return visibleRange(0).second;
}

void ListView::lateUpdate(float dt) {
    // The base class moves the content first; in the other order rows would be bound for the
    // previous frame's position.
    ScrollView::lateUpdate(dt);
    updateRows();
}

} // namespace engine
