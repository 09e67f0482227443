#include "foundation/scroll/scroll_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace VelmorGame::scroll {

int FitCount(float extent, float pitch) {
    if (pitch <= 0) return 2;
    return static_cast<int>(extent / pitch) + 2;
}

float PageLayout::ContentWidth(int pages) const {
    return (pageWidth + pageSpace) * static_cast<float>(pages) + 2 * edgeSpace - pageSpace;
}

PageTarget HorizontalTarget(const PageLayout& layout, int index, int space, int pageNum) {
    const int i = std::clamp(index, 0, std::max(pageNum - 1, 0));
    const float pitch = layout.pageWidth + layout.pageSpace;
    float x = pitch * static_cast<float>(i);
    if (space != 0 && i >= 1) x = pitch * static_cast<float>(i - space);
    x = std::min(x, layout.ContentWidth(pageNum) - layout.viewportWidth);
    if (i > 0 && i < pageNum - 1) x -= (layout.viewportWidth - layout.pageWidth - 2 * layout.edgeSpace) / 2;
    return {i, -x};
}

float VerticalTarget(int index, int space, float itemPitch, float pageHeight, float viewportHeight) {
    const int i = std::max(index, 0);
    const int s = (i >= 1 && space != 0) ? space : 0;
    float y = itemPitch * static_cast<float>(i - s);
    const float limit = pageHeight - viewportHeight;
    if (y > limit && limit > 0) y = limit;
    return y;
}

int ToggleMargin(float rowWidth, float toggleWidth, int num) {
    const float used =
        toggleWidth * 1.5f * static_cast<float>(num) + toggleWidth * 0.2f * static_cast<float>(num - 1);
    return static_cast<int>(rowWidth - used) / 2;
}

int AutoStep(int currentPage, int pageNum, bool& forward) {
    if (forward) {
        if (currentPage + 1 < pageNum) return 1;
        forward = false;
        return -1;
    }
    if (currentPage - 1 >= 0) return -1;
    forward = true;
    return 1;
}

DragAxis DecideAxis(glm::vec2 begin, glm::vec2 now) {
    const glm::vec2 d = now - begin;
    constexpr float kStill = 1e-10f;
    if (glm::dot(d, d) < kStill) return DragAxis::None;
    return std::abs(d.x) > std::abs(d.y) ? DragAxis::Horizontal : DragAxis::Vertical;
}

int ReleaseStep(float beginX, float endX) {
    const float moved = endX - beginX;
    return moved < 0 ? 1 : moved > 0 ? -1 : 0;
}

} // namespace VelmorGame::scroll
