#pragma once

#include "engine/core/node.h"

#include <glm/vec2.hpp>

namespace engine {

// Where children sit in the space their group leaves over.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what layout groups read of a node; negative values leave the node's own.
class LayoutElement : public Component {
public:
    float preferredWidth = -1, preferredHeight = -1;
    bool ignoreLayout = false;
};

// Implemented by components whose content decides their size (text, groups).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Preferred size; `width` is the width the node has, for content that wraps.
    virtual glm::vec2 preferredSize(float width) const = 0;
};

// Places its active children, in order, along one axis (or a grid), top-left first.
class LayoutGroup : public Component, public LayoutSource {
public:
    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool controlChildWidth = false, controlChildHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    virtual void arrange() = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    void arrange() override;
    glm::vec2 preferredSize(float width) const override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    void arrange() override;
    glm::vec2 preferredSize(float width) const override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 cellSpacing{0, 0};
    int fixedColumns = 0; // 0: as many as fit the width
    void arrange() override;
    glm::vec2 preferredSize(float width) const override;
    int columnsFor(float width) const;
};

// Sizes its own node to its content's preferred size on the chosen axes.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false, fitHeight = false;
};

// Scales its own node, keeping its shape, until its size covers the parent's rect: a backdrop fills
// any window and is cropped at the edges rather than bordered.
class CoverFitter : public Component {};

// The preferred size of a node as layout groups see it.
glm::vec2 preferredSizeOf(const Node& node);

// Settles a tree: children first, then fitters, then groups place their children.
void layoutTree(Node& root);

} // namespace engine
