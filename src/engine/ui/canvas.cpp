/*
 * Fits an interface tree to the window, finds the graphic that hides everything beneath it, and
 * paints from there on in tree order. prepare resizes and lays out first, then looks for the cover
 * and warms the graphics; drawLayer uses that result once and prepares by itself when none is
 * waiting. The three tree walks hand matrix and alpha down from parent to child and stop at
 * inactive or fully transparent nodes, so they agree on what painting can reach. The scale, size
 * and offset set by resize feed the conversions between nodes and pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// All four corners are needed because a turned node may have its extremes at any of them, and the
// flipped y axis swaps top and bottom.
PixelRect boundsOnScreen(const glm::mat4& toPixels, const Rect& r) {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (glm::vec2 corner : {r.min, r.max, glm::vec2{r.min.x, r.max.y}, glm::vec2{r.max.x, r.min.y}}) {
        glm::vec2 p = glm::vec2(toPixels * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    // The pixels whose centres lie inside, as the rasteriser fills a shape: none leaks past the edge.
    int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
    // Each edge is rounded by itself and the width taken afterwards, so rectangles that share an
    // edge share its pixel: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Under an alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents. A disabled
// group passes the incoming alpha on.
float groupAlpha(const Node& node, float alpha) {
    if (auto* group = node.get<CanvasGroup>(); group && group->enabled())
        return group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    return alpha;
}

bool masks(const Node& node) {
    auto* mask = node.get<RectMask>();
    return mask && mask->enabled();
}

template <class Visit> void eachGraphic(Node& node, Visit&& visit) {
    for (auto& component : node.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->enabled()) visit(*graphic);
    }
}

// The last graphic, in painting order, that hides the whole window; a masked subtree hides nothing.
void findCover(Node& node, const DrawContext& parent, const PixelRect& window, const Graphic*& cover) {
    if (!node.activeSelf()) return;
    DrawContext context{parent.renderer, parent.toPixels, groupAlpha(node, parent.alpha)};
    if (context.alpha <= 0.0f) return;
    eachGraphic(node, [&](const Graphic& graphic) {
        if (graphic.hides(context, window)) cover = &graphic;
    });
    // Tested after the node's own graphics, since a mask clips only the children.
    if (masks(node)) return;
    for (auto& child : node.children()) {
        findCover(*child, {context.renderer, context.toPixels * child->localMatrix(), context.alpha}, window,
                  cover);
    }
}

// Readies every graphic that painting may reach, masked ones too.
void warmNode(Node& node, const DrawContext& parent) {
    if (!node.activeSelf()) return;
    DrawContext context{parent.renderer, parent.toPixels, groupAlpha(node, parent.alpha)};
    if (context.alpha <= 0.0f) return;
    eachGraphic(node, [&](Graphic& graphic) { graphic.warm(context); });
    for (auto& child : node.children())
        warmNode(*child, {context.renderer, context.toPixels * child->localMatrix(), context.alpha});
}

// Paints in tree order; until `cover` is reached, graphics are hidden by it and skipped.
void paintNode(Node& node, const glm::mat4& toPixels, float alpha, Renderer& renderer,
               const Graphic*& cover) {
    if (!node.activeSelf()) return;
    alpha = groupAlpha(node, alpha);
    if (alpha <= 0.0f) return;
    DrawContext context{renderer, toPixels, alpha};
    eachGraphic(node, [&](Graphic& graphic) {
        // The whole walk shares this reference, so clearing it turns drawing on for the cover
        // itself and everything after it. Were the cover never met, nothing would be drawn: the
        // tree must not change between prepare and drawLayer.
        if (cover == &graphic) cover = nullptr;
        if (!cover) graphic.draw(context);
    });
    bool clipping = masks(node);
    if (clipping) renderer.pushClip(boundsOnScreen(toPixels, node.localRect()));
    for (auto& child : node.children()) {
        paintNode(*child, toPixels * child->localMatrix(), alpha, renderer, cover);
    }
    if (clipping) renderer.popClip();
}

} // namespace

void Canvas::awake() {
    nested_ = node().parent() && Canvas::of(*node().parent()) != nullptr;
    if (nested_) return;
    // With both anchors on one point, sizeDelta is the node's whole size, which resize relies on.
    node().rect.anchorMin = node().rect.anchorMax = node().rect.pivot = {0.5f, 0.5f};
    node().rect.anchoredPosition = {0, 0};
    registerLayer(node().scene());
}

void Canvas::onDestroy() {
    unregisterLayer();
}

bool Canvas::drawable() const {
    return !nested_ && isActiveAndEnabled();
}

void Canvas::resize(glm::ivec2 screen) {
    if (nested_) return;
    // A zero size would make the scale zero and the division by it below meaningless.
    screen_ = glm::max(screen, glm::ivec2(1));
    glm::vec2 px(screen_);
    // A 1080 by 2400 window and the default reference give ratios of 0.844 and 1.054. Expand takes
    // 0.844 and a canvas of 1280 by 2844 units; Letterbox takes the same scale but keeps 2276
    // units, leaving about 240 pixels free above and below.
    float byWidth = px.x / referenceSize.x, byHeight = px.y / referenceSize.y;
    switch (scaleMode) {
    case CanvasScale::Expand:
        scale_ = std::min(byWidth, byHeight);
        break;
    case CanvasScale::MatchHeight:
        scale_ = byHeight;
        break;
    case CanvasScale::MatchWidth:
        scale_ = byWidth;
        break;
    case CanvasScale::MatchBoth:
        scale_ = std::sqrt(byWidth * byHeight);
        break;
    case CanvasScale::Letterbox:
        scale_ = std::min(byWidth, byHeight);
        break;
    }
    size_ = scaleMode == CanvasScale::Letterbox ? referenceSize : px / scale_;
    offset_ = (px - size_ * scale_) * 0.5f;
    node().rect.sizeDelta = size_;
    float world = worldHeight / size_.y;
    node().localScale = {world, world, world};
    layoutNow();
}

void Canvas::layoutNow() {
    layoutTree(node());
}

glm::mat4 Canvas::toPixels(const Node& target) const {
    glm::mat4 local(1.0f);
    // The climb stops short of the canvas's own node, whose world scale must not enter a pixel
    // matrix.
    for (const Node* n = &target; n && n != &node(); n = n->parent())
        local = n->localMatrix() * local;
    // Moves the origin to the window's centre, then flips y: at scale 0.844 in a 1080 by 2400
    // window, (0, 100) lands near (540, 1116).
    glm::mat4 canvas = glm::translate(glm::mat4(1.0f), glm::vec3(offset_ + size_ * scale_ * 0.5f, 0.0f));
    canvas = glm::scale(canvas, {scale_, -scale_, 1.0f});
    return canvas * local;
}

glm::vec2 Canvas::toScreen(const Node& target, glm::vec2 local) const {
    return glm::vec2(toPixels(target) * glm::vec4(local, 0, 1));
}

std::optional<glm::vec2> Canvas::toLocal(const Node& target, glm::vec2 screen) const {
    glm::mat4 m = toPixels(target);
    // Only the plane's 2D part matters; a node turned edge-on has no inverse.
    glm::mat3 flat{glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1)};
    // The y flip makes the determinant negative for an upright node, hence the absolute value.
    if (std::abs(glm::determinant(flat)) < 1e-9f) return std::nullopt;
    glm::vec3 p = glm::inverse(flat) * glm::vec3(screen, 1);
    return glm::vec2(p);
}

glm::vec2 Canvas::screenCenterOf(const Node& target) const {
    return toScreen(target, target.localRect().center());
}

bool Canvas::prepare(Renderer& renderer) {
    const glm::ivec2 window = renderer.outputSize();
    // Must come first: the matrices and rectangles used below depend on the new size and layout.
    resize(window);
    prepared_ = true;
    cover_ = nullptr;
    const DrawContext context{renderer, toPixels(node()), 1.0f};
    findCover(node(), context, {0, 0, window.x, window.y}, cover_);
    warmNode(node(), context);
    return cover_ != nullptr;
}

void Canvas::drawLayer(Renderer& renderer) {
    if (!prepared_) prepare(renderer);
    prepared_ = false;
    // A copy, because painting clears the pointer it is given.
    const Graphic* cover = cover_;
    paintNode(node(), toPixels(node()), 1.0f, renderer, cover);
}

std::vector<Canvas*> Canvas::all(const Scene& scene) {
    std::vector<Canvas*> out;
    for (DrawLayer* layer : DrawLayer::sorted(scene)) {
        if (auto* canvas = dynamic_cast<Canvas*>(layer)) out.push_back(canvas);
    }
    return out;
}

// Keeps climbing after a hit, so the outermost canvas wins over a nested one.
Canvas* Canvas::of(const Node& node) {
    Canvas* found = nullptr;
    for (const Node* n = &node; n; n = n->parent()) {
        if (auto* c = n->get<Canvas>()) found = c;
    }
    return found;
}

namespace {

// Walks the groups above a node until one says no or stops the walk by ignoring its parents.
bool groupsAllow(const Node& node, bool CanvasGroup::*flag) {
    for (const Node* n = &node; n; n = n->parent()) {
        auto* g = n->get<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        // The flag is read before ignoreParentGroups, so a group that ignores its parents can
        // still refuse by itself.
        if (!(g->*flag)) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

} // namespace

bool CanvasGroup::allowsInteraction(const Node& node) {
    return groupsAllow(node, &CanvasGroup::interactable);
}
bool CanvasGroup::allowsRaycasts(const Node& node) {
    return groupsAllow(node, &CanvasGroup::blocksRaycasts);
}

} // namespace engine
