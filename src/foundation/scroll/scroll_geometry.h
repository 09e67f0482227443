#pragma once

#include <glm/vec2.hpp>

// The arithmetic of the scroll controls, kept apart from the widgets they steer.
namespace VelmorGame::scroll {

// Items that fit into an extent at a pitch, plus two; the quotient truncated toward zero.
int FitCount(float extent, float pitch);

struct PageLayout {
    float pageWidth = 0;
    float pageSpace = 0;
    float edgeSpace = 0;
    float viewportWidth = 0;

    float PageX(int k) const { return edgeSpace + (pageWidth + pageSpace) * static_cast<float>(k); }
    float ContentWidth(int pages) const;
};

struct PageTarget {
    int index = 0;
    float contentX = 0; // where the content goes: minus the scrolled distance
};
// The page `index` brought into range, and the content position that shows it (a middle page centred).
PageTarget HorizontalTarget(const PageLayout& layout, int index, int space, int pageNum);

// The page position that shows item `index` of a page.
float VerticalTarget(int index, int space, float itemPitch, float pageHeight, float viewportHeight);

// Both inner margins of the indicator row for `num` indicators.
int ToggleMargin(float rowWidth, float toggleWidth, int num);

// The next automatic turn: +1 or -1, turning back at either end.
int AutoStep(int currentPage, int pageNum, bool& forward);

// A drag's first movement decides its direction; an exact diagonal goes vertical.
enum class DragAxis { None, Horizontal, Vertical };
DragAxis DecideAxis(glm::vec2 begin, glm::vec2 now);

// The page a sideways release aims at: one to the left of the finger's movement.
int ReleaseStep(float beginX, float endX);

} // namespace VelmorGame::scroll
