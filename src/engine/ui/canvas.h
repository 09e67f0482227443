#pragma once

#include "engine/core/node.h"
#include "engine/render/painter.h"

#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

namespace engine {

class Graphic;
class Renderer;

// How a canvas fits the reference size into the window. Expand keeps the whole reference visible and
// lets the canvas grow on the longer side; Letterbox shows exactly the reference, centred. MatchBoth
// weighs the width and the height equally (the geometric mean of the two ratios), so that the canvas
// grows a little on one side and shrinks a little on the other.
enum class CanvasScale { Expand, MatchHeight, MatchWidth, MatchBoth, Letterbox };

// Sort orders of the game's canvases; higher paints later, on top, and takes touches first.
namespace CanvasOrder {
inline constexpr int Background = 0;
inline constexpr int Main = 100;
inline constexpr int Quote = 200;
inline constexpr int Butterfly = 300;
} // namespace CanvasOrder

// The root of an interface tree: paints its subtree in tree order, parents before children. Its node
// spans the window in canvas units (y up, origin at its centre) and is scaled so that the canvas's
// height is 6.4 world units, the interface camera's view. A canvas inside another one paints inline.
class Canvas : public Component, public DrawLayer {
public:
    int sortOrder = CanvasOrder::Main;
    glm::vec2 referenceSize{1280, 2276};
    CanvasScale scaleMode = CanvasScale::Expand;
    static constexpr float worldHeight = 6.4f;

    void awake() override;
    void onDestroy() override;
    int drawOrder() const override { return sortOrder; }
    bool drawable() const override;
    bool prepare(Renderer& renderer) override;
    void drawLayer(Renderer& renderer) override;

    // Sizes the canvas for a window of this many pixels, and lays out its tree.
    void resize(glm::ivec2 screenPixels);
    glm::ivec2 screenSize() const { return screen_; }
    float scale() const { return scale_; } // pixels per canvas unit
    glm::vec2 size() const { return size_; }
    bool nested() const { return nested_; }

    // From a node of this canvas's tree to window pixels (y down), and back.
    glm::mat4 toPixels(const Node& node) const;
    glm::vec2 toScreen(const Node& node, glm::vec2 local) const;
    std::optional<glm::vec2> toLocal(const Node& node, glm::vec2 screen) const;
    glm::vec2 screenCenterOf(const Node& node) const;

    void layoutNow();

    // Root canvases of a scene, bottom first.
    static std::vector<Canvas*> all(const Scene& scene);
    // The canvas whose tree holds this node.
    static Canvas* of(const Node& node);

private:
    glm::ivec2 screen_{0, 0};
    glm::vec2 size_{1280, 2276};
    glm::vec2 offset_{0, 0};
    float scale_ = 1.0f;
    bool nested_ = false;
    bool prepared_ = false;
    const Graphic* cover_ = nullptr; // found by prepare, for the drawing that follows
};

// Fades and guards a subtree: alpha multiplies down the tree; a group that is not interactable turns off
// the widgets below it; one that does not block raycasts lets touches through its graphics.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups around a node let its widgets work / its graphics take touches.
    static bool allowsInteraction(const Node& node);
    static bool allowsRaycasts(const Node& node);
};

// Clips its children to its rectangle (the rectangle's bounding box on screen).
class RectMask : public Component {};

} // namespace engine
