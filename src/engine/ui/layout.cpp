/*
 * Sizes nodes to their content and places the children of layout groups. layoutTree works from the
 * leaves up, so children have settled before their parent measures them; at each node it fits the
 * size, scales to cover, then arranges. Arranging may resize children, so a second walk goes back
 * down and arranges the groups below again. Measuring runs through preferredSizeOf, which the
 * linear groups call for each child they lay out.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Alignment as shares of the free space: x from the left, y from the top.
constexpr std::array<glm::vec2, 9> alignmentShares{
    {{0, 0}, {0.5f, 0}, {1, 0}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}}};

glm::vec2 shareOf(Alignment a) {
    // The enum's values must follow the table: row by row from the top, left to right.
    return alignmentShares[static_cast<size_t>(a)];
}

// Children left out here keep the rectangle they have and take up no space or spacing.
std::vector<Node*> laidChildren(const Node& parent) {
    std::vector<Node*> out;
    for (auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        if (auto* e = child->get<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(child.get());
    }
    return out;
}

// Puts a child's rectangle with its top-left corner at `topLeft` (measured right and down from the
// parent's top-left) and the given size.
void place(Node& child, glm::vec2 topLeft, glm::vec2 size) {
    RectTransform& r = child.rect;
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // Positions the pivot, with y negated because the node's axis points up: a 100 by 40 child
    // with a central pivot and its corner at (10, 20) gets (60, -40).
    r.anchoredPosition = {topLeft.x + size.x * r.pivot.x, -(topLeft.y + size.y * (1 - r.pivot.y))};
}

// One axis of a linear group: main = 0 for horizontal, 1 for vertical.
void arrangeLinear(LayoutGroup& g, int main) {
    int cross = 1 - main;
    Node& parent = g.node();
    glm::vec2 own = parent.localRect().size();
    std::vector<Node*> kids = laidChildren(parent);
    if (g.reverseArrangement) std::reverse(kids.begin(), kids.end());
    glm::vec2 padStart{g.padding.left, g.padding.top}, padEnd{g.padding.right, g.padding.bottom};
    glm::vec2 inner = own - padStart - padEnd;
    bool control[2] = {g.controlChildWidth, g.controlChildHeight};
    bool expand[2] = {g.childForceExpandWidth, g.childForceExpandHeight};

    std::vector<glm::vec2> sizes;
    float total = 0;
    for (Node* kid : kids) {
        glm::vec2 size = kid->localRect().size();
        glm::vec2 preferred = preferredSizeOf(*kid);
        for (int axis = 0; axis < 2; ++axis) {
            if (control[axis]) size[axis] = preferred[axis];
        }
        // Across the group, expanding replaces the preferred size with the full inner size, and
        // only on an axis the group controls.
        if (control[cross] && expand[cross]) size[cross] = inner[cross];
        sizes.push_back(size);
        total += size[main];
    }
    // One gap fewer than children; the clamp keeps an empty group from counting a negative gap.
    total += g.spacing * std::max(0, static_cast<int>(kids.size()) - 1);
    float free = inner[main] - total;
    // Spare room is shared equally: three children of 80 with gaps of 10 take 260 of 300, so each
    // grows by 13.3. Nothing is then left for the alignment to shift.
    if (control[main] && expand[main] && !kids.empty() && free > 0) {
        for (auto& s : sizes)
            s[main] += free / kids.size();
        free = 0;
    }
    glm::vec2 share = shareOf(g.childAlignment);
    // Children that overflow start at the padding and run past the far end, whatever the
    // alignment.
    float at = padStart[main] + std::max(0.0f, free) * share[main];
    for (size_t i = 0; i < kids.size(); ++i) {
        glm::vec2 topLeft;
        topLeft[main] = at;
        // Not clamped, unlike the main axis: a centred child of 120 in an inner size of 100 starts
        // 10 before the padding edge and overhangs both sides equally.
        topLeft[cross] = padStart[cross] + (inner[cross] - sizes[i][cross]) * share[cross];
        place(*kids[i], topLeft, sizes[i]);
        at += sizes[i][main] + g.spacing;
    }
}

// Sums along the main axis and takes the largest across it: children of 50 by 20 and 30 by 40 in a
// row with a gap of 10 need 90 by 40, plus padding.
glm::vec2 linearPreferred(const LayoutGroup& g, int main) {
    int cross = 1 - main;
    glm::vec2 out{0, 0};
    std::vector<Node*> kids = laidChildren(g.node());
    for (Node* kid : kids) {
        glm::vec2 s = preferredSizeOf(*kid);
        out[main] += s[main];
        out[cross] = std::max(out[cross], s[cross]);
    }
    out[main] += g.spacing * std::max(0, static_cast<int>(kids.size()) - 1);
    return out + glm::vec2{g.padding.left + g.padding.right, g.padding.top + g.padding.bottom};
}

// Goes from parents to children, since a nested group can only divide its space once its own size
// has been set. Fitters are not run again here.
void arrangeOnly(Node& node) {
    if (!node.activeSelf()) return;
    if (auto* g = node.get<LayoutGroup>(); g && g->enabled()) g->arrange();
    for (auto& child : node.children())
        arrangeOnly(*child);
}

} // namespace

void HorizontalLayoutGroup::arrange() {
    arrangeLinear(*this, 0);
}
glm::vec2 HorizontalLayoutGroup::preferredSize(float) const {
    return linearPreferred(*this, 0);
}
void VerticalLayoutGroup::arrange() {
    arrangeLinear(*this, 1);
}
glm::vec2 VerticalLayoutGroup::preferredSize(float) const {
    return linearPreferred(*this, 1);
}

int GridLayoutGroup::columnsFor(float width) const {
    if (fixedColumns > 0) return fixedColumns;
    float inner = width - padding.left - padding.right;
    // The added gap makes up for the last column having none after it: 320 units with cells of 100
    // and gaps of 10 give 330 / 110 = 3. At least one column, as callers divide by the result.
    return std::max(1, static_cast<int>(std::floor((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
}

void GridLayoutGroup::arrange() {
    std::vector<Node*> kids = laidChildren(node());
    glm::vec2 own = node().localRect().size();
    int columns = columnsFor(own.x);
    // A single short row counts only the columns it fills, so alignment moves the cells really
    // there.
    int used = std::min(columns, static_cast<int>(kids.size()));
    // Rounds up: 7 children in 3 columns need 3 rows.
    int rows = (static_cast<int>(kids.size()) + columns - 1) / columns;
    glm::vec2 block{used * cellSize.x + std::max(0, used - 1) * cellSpacing.x,
                    rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
    glm::vec2 inner = own - glm::vec2{padding.left + padding.right, padding.top + padding.bottom};
    glm::vec2 start = glm::vec2{padding.left, padding.top} +
                      glm::max(inner - block, glm::vec2(0)) * shareOf(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        place(*kids[i],
              start + glm::vec2{col * (cellSize.x + cellSpacing.x), row * (cellSize.y + cellSpacing.y)},
              cellSize);
    }
}

// The width matters only without fixed columns; it then decides the wrapping and so the height.
glm::vec2 GridLayoutGroup::preferredSize(float width) const {
    size_t count = laidChildren(node()).size();
    int columns = fixedColumns > 0 ? fixedColumns : columnsFor(width);
    int used = std::min(columns, static_cast<int>(count));
    int rows = (static_cast<int>(count) + columns - 1) / columns;
    return {padding.left + padding.right + used * cellSize.x + std::max(0, used - 1) * cellSpacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
}

// Starts from the current size, lets the first enabled layout source replace it, then applies the
// element's overrides per axis. A negative override leaves its axis alone.
glm::vec2 preferredSizeOf(const Node& node) {
    glm::vec2 own = node.localRect().size();
    glm::vec2 out = own;
    for (auto& component : node.components()) {
        if (!component->enabled()) continue;
        if (auto* source = dynamic_cast<const LayoutSource*>(component.get())) {
            // Passes the current width, so a source that wraps can work out its height.
            out = source->preferredSize(own.x);
            break;
        }
    }
    if (auto* e = node.get<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) out.x = e->preferredWidth;
        if (e->preferredHeight >= 0) out.y = e->preferredHeight;
    }
    return out;
}

void layoutTree(Node& node) {
    if (!node.activeSelf()) return;
    // Children go first because the fitter below measures them.
    for (auto& child : node.children())
        layoutTree(*child);
    if (auto* fitter = node.get<ContentSizeFitter>(); fitter && fitter->enabled()) {
        glm::vec2 preferred = preferredSizeOf(node);
        glm::vec2 anchorSpan = node.rect.anchorMax - node.rect.anchorMin;
        // On a stretched axis the size also follows the parent; the fitter sets what it adds.
        glm::vec2 fromParent = node.localRect().size() - node.rect.sizeDelta;
        // If a stretched node gets 400 from its parent and prefers 300, sizeDelta becomes -100.
        if (fitter->fitWidth) node.rect.sizeDelta.x = preferred.x - (anchorSpan.x != 0 ? fromParent.x : 0);
        if (fitter->fitHeight) node.rect.sizeDelta.y = preferred.y - (anchorSpan.y != 0 ? fromParent.y : 0);
    }
    // Comes after the fitter so that it scales the fitted size.
    if (auto* cover = node.get<CoverFitter>(); cover && cover->enabled() && node.parent()) {
        const glm::vec2 own = node.localRect().size();
        const glm::vec2 outer = node.parent()->localRect().size();
        if (own.x > 0 && own.y > 0) {
            // The larger ratio leaves no gap: 100 by 200 in 300 by 400 scales by 3 to 300 by 600
            // and overhangs in height.
            const float scale = std::max(outer.x / own.x, outer.y / own.y);
            node.localScale = {scale, scale, 1};
        }
    }
    if (auto* group = node.get<LayoutGroup>(); group && group->enabled()) {
        group->arrange();
        // Children the group resized place their own children again.
        for (auto& child : node.children())
            arrangeOnly(*child);
    }
}

} // namespace engine
