#include "foundation/scroll/scroll_controls.h"

#include "engine/core/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/scroll/scroll_geometry.h"

#include <algorithm>

namespace VelmorGame {

namespace {

using engine::NextFrame;
using engine::Node;
using engine::NodeHandle;
using engine::Routine;

float width(const Node* n) {
    return n ? n->localRect().size().x : 0;
}
float height(const Node* n) {
    return n ? n->localRect().size().y : 0;
}

void setFirstChildActive(Node& item, bool on) {
    if (!item.children().empty()) item.children().front()->setActive(on);
}

// Switches on the items of a list whose position lies strictly inside the band, two a frame.
Routine cullBand(NodeHandle parent, bool vertical, float min, float max) {
    for (std::size_t i = 0;; ++i) {
        if (!parent || i >= parent->children().size()) co_return;
        Node& item = *parent->children()[i];
        const glm::vec2 at = item.rect.anchoredPosition + parent->rect.anchoredPosition;
        const float v = vertical ? at.y : at.x;
        setFirstChildActive(item, min < v && v < max);
        if (i % 2 == 1) co_await NextFrame{};
    }
}

engine::RoutineId restart(engine::Component& owner, engine::RoutineId running, Routine routine) {
    auto& routines = owner.scene().routines();
    if (running) routines.stop(running);
    return routines.start(owner.node(), std::move(routine));
}

} // namespace

void VerticalScrollControl::start() {
    if (mScrollRect) {
        mScrollRect->horizontal = false;
        if (addVisibleListener)
            mScrollRect->onValueChanged.connect([this](glm::vec2 p) { SetItemsVisible(p); });
    }
    canShowVerticalItemNum = scroll::FitCount(height(viewPort), verticalItemHeight + VerticalItemSpacing);
}

void VerticalScrollControl::SetItemsVisible(glm::vec2) {
    if (!itemsParent) return;
    const float maxY = verticalItemHeight * 0.5f;
    const float minY =
        maxY - (verticalItemHeight + VerticalItemSpacing) * static_cast<float>(canShowVerticalItemNum);
    pass_ = restart(*this, pass_, cullBand(itemsParent->handle(), true, minY, maxY));
}

void HorizontalScrollControl::start() {
    if (mScrollRect) {
        mScrollRect->vertical = false;
        if (addVisibleListener)
            mScrollRect->onValueChanged.connect([this](glm::vec2 p) { SetItemsVisible(p); });
    }
    canShowHorizontalItemNum = scroll::FitCount(width(viewPort), horizontalItemwidth + horizontalItemSpacing);
}

void HorizontalScrollControl::SetItemsVisible(glm::vec2) {
    if (!itemsParent) return;
    const float minX = -horizontalItemwidth * 0.5f;
    const float maxX =
        minX + (horizontalItemwidth + horizontalItemSpacing) * static_cast<float>(canShowHorizontalItemNum);
    pass_ = restart(*this, pass_, cullBand(itemsParent->handle(), false, minX, maxX));
}

engine::ScrollView* HorizontalScrollControl::target() const {
    if (mScrollRect && mScrollRect->horizontal) return mScrollRect;
    return verticalScroll ? verticalScroll->mScrollRect : nullptr;
}

void HorizontalScrollControl::onBeginDrag(engine::PointerEvent& event) {
    isReady = false;
    beginDragPosition = event.position;
    if (mScrollRect) mScrollRect->horizontal = false;
}

void HorizontalScrollControl::onDrag(engine::PointerEvent& event) {
    currentDragPosition = event.position;
    if (!isReady) {
        const auto axis = scroll::DecideAxis(beginDragPosition, currentDragPosition);
        if (axis == scroll::DragAxis::None) return;
        if (mScrollRect) mScrollRect->horizontal = axis == scroll::DragAxis::Horizontal;
        isReady = true;
        if (auto* t = target()) t->onBeginDrag(event);
    }
    if (auto* t = target()) t->onDrag(event);
}

void HorizontalScrollControl::onEndDrag(engine::PointerEvent& event) {
    if (isReady) {
        if (auto* t = target()) t->onEndDrag(event);
    }
    beginDragPosition = currentDragPosition = {0, 0};
}

// The pager.

void UIScrollRectController::start() {
    if (containVerticalMove && mScrollRect)
        mScrollRect->onValueChanged.connect([this](glm::vec2) { SetPageItemsVisible(); });
    if (pageSample) {
        if (auto* group = pageSample->get<engine::VerticalLayoutGroup>())
            VerticalitemSpacing = group->spacing;
    }
    canShowVerticalItemNum = scroll::FitCount(height(viewPort), verticalItemHeight + VerticalitemSpacing);
    canShowHorizontalPageNum = scroll::FitCount(width(viewPort), pageWidth());
    hasTitle = titleSample != nullptr;
    hasToggle = toggleSample != nullptr;
}

float UIScrollRectController::pageWidth() const {
    return width(pageSample);
}

engine::Node* UIScrollRectController::currentPage() const {
    if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(currentPageIndex)];
}

void UIScrollRectController::placePages() {
    const scroll::PageLayout layout{pageWidth(), pageSpace, eageSpace, width(viewPort)};
    for (std::size_t k = 0; k < pages.size(); ++k)
        pages[k]->rect.anchoredPosition = {layout.PageX(static_cast<int>(k)), 0};
}

namespace {
Node* copyOf(const std::string& templatePath, Node* sample) {
    if (!sample || !sample->parent()) return nullptr;
    return sample->scene().instantiate(templatePath, *sample->parent());
}

void fill(std::vector<Node*>& list, Node* sample, const std::string& templatePath, int num) {
    list = {sample};
    for (int k = 1; k < num; ++k) {
        if (auto* made = copyOf(templatePath, sample)) list.push_back(made);
    }
}
} // namespace

void UIScrollRectController::SetMaxPageNum(int num) {
    pageNum = num;
    fill(pages, pageSample, pageTemplate, num);
    placePages();
    if (horizontalScrollArea)
        horizontalScrollArea->rect.sizeDelta.x =
            scroll::PageLayout{pageWidth(), pageSpace, eageSpace, width(viewPort)}.ContentWidth(num);
    if (hasTitle) fill(titles, titleSample, titleTemplate, num);
    if (hasToggle) {
        fill(toggles, toggleSample, toggleTemplate, num);
        UpdateTogglesLayout(num);
    }
    UpdateTitlesAndToggles();
}

void UIScrollRectController::SetPageNum(int num) {
    pageNum = num;
    for (std::size_t k = 0; k < pages.size(); ++k)
        pages[k]->setActive(static_cast<int>(k) < num);
    if (horizontalScrollArea)
        horizontalScrollArea->rect.sizeDelta.x =
            scroll::PageLayout{pageWidth(), pageSpace, eageSpace, width(viewPort)}.ContentWidth(num);
    if (hasToggle) UpdateTogglesLayout(num);
    if (containVerticalMove) SetPageItemsVisible();
}

engine::Node* UIScrollRectController::AddPage(int index) {
    auto insert = [index](std::vector<Node*>& list, Node* made) {
        if (!made) return;
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), made);
    };
    Node* page = copyOf(pageTemplate, pageSample);
    insert(pages, page);
    if (hasTitle) insert(titles, copyOf(titleTemplate, titleSample));
    if (hasToggle) insert(toggles, copyOf(toggleTemplate, toggleSample));
    placePages();
    SetPageNum(pageNum + 1);
    UpdateTitlesAndToggles();
    return page;
}

void UIScrollRectController::RemovePage(engine::Node* page) {
    auto it = std::find(pages.begin(), pages.end(), page);
    if (it == pages.end()) return;
    page->setActive(false);
    pages.erase(it);
    pages.push_back(page);
    placePages();
    SetPageNum(pageNum - 1);
    UpdateTitlesAndToggles();
}

void UIScrollRectController::UpdateTogglesLayout(int num) {
    for (std::size_t k = 0; k < toggles.size(); ++k) {
        const bool on = static_cast<int>(k) < num;
        if (!on) setFirstChildActive(*toggles[k], false);
        toggles[k]->setActive(on);
    }
    if (!togglesLayout || !toggleSample) return;
    const int margin = scroll::ToggleMargin(width(&togglesLayout->node()), width(toggleSample), num);
    togglesLayout->padding.left = togglesLayout->padding.right = static_cast<float>(margin);
}

void UIScrollRectController::UpdateTitlesAndToggles() {
    const auto current = static_cast<std::size_t>(std::max(currentPageIndex, 0));
    if (hasTitle && !titles.empty()) {
        for (auto* t : titles)
            t->setActive(false);
        if (current < titles.size()) titles[current]->setActive(true);
    }
    if (hasToggle && !toggles.empty()) {
        for (std::size_t k = 0; k < toggles.size(); ++k) {
            setFirstChildActive(*toggles[k], false);
            toggles[k]->setActive(static_cast<int>(k) < pageNum);
        }
        if (current < toggles.size()) setFirstChildActive(*toggles[current], true);
    }
}

void UIScrollRectController::LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer) {
    if (pages.empty() || pageNum <= 0 || !horizontalScrollArea) return;
    const auto target =
        scroll::HorizontalTarget({pageWidth(), pageSpace, eageSpace, width(viewPort)}, index, space, pageNum);
    if (playAnim) {
        scene().routines().start(
            node(), Move(node().handle(), horizontalScrollArea->handle(), false, target.contentX, longer));
    } else {
        horizontalScrollArea->rect.anchoredPosition.x = target.contentX;
    }
    currentPageIndex = target.index;
    UpdateTitlesAndToggles();
}

void UIScrollRectController::LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer) {
    Node* page = currentPage();
    if (!page) return;
    const float y = scroll::VerticalTarget(index, space, verticalItemHeight + VerticalitemSpacing,
                                           height(page), height(viewPort));
    if (playAnim) {
        scene().routines().start(node(), Move(node().handle(), page->handle(), true, y, longer));
    } else {
        page->rect.anchoredPosition.y = y;
        SetPageItemsVisible();
    }
}

Routine UIScrollRectController::Move(NodeHandle self, NodeHandle target, bool vertical, float to,
                                     bool longer) {
    const int steps = longer ? 25 : 10;
    if (!target) co_return;
    const float from = vertical ? target->rect.anchoredPosition.y : target->rect.anchoredPosition.x;
    for (int j = 1; j <= steps; ++j) {
        if (!target || !self) co_return;
        const float v = from + (to - from) / static_cast<float>(steps) * static_cast<float>(j);
        (vertical ? target->rect.anchoredPosition.y : target->rect.anchoredPosition.x) = v;
        if (vertical) {
            if (auto* pager = self->get<UIScrollRectController>()) pager->SetPageItemsVisible();
        }
        if (j % 2 == 0) co_await NextFrame{};
    }
}

void UIScrollRectController::SetPageItemsVisible() {
    verticalItemVisibleCoroutine = restart(*this, verticalItemVisibleCoroutine, CullPage(node().handle()));
}

Routine UIScrollRectController::CullPage(NodeHandle self) {
    auto* pager = self ? self->get<UIScrollRectController>() : nullptr;
    Node* page = pager ? pager->currentPage() : nullptr;
    if (page) {
        constexpr float kFallbackPitch = 210;
        float pitch = pager->verticalItemHeight + pager->VerticalitemSpacing;
        if (pitch <= 0) pitch = kFallbackPitch;
        const int first = std::max(static_cast<int>(page->rect.anchoredPosition.y / pitch), 0);
        const auto& items = page->children();
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            setFirstChildActive(*items[static_cast<std::size_t>(i)],
                                i >= first && i < first + pager->canShowVerticalItemNum);
    }
    co_await NextFrame{};
}

void UIScrollRectController::StartAutoScroll(float time) {
    autoScrollTime = time;
    autoScroll = true;
    autoScrollOrder = true;
    autoScrollCoroutine = scene().routines().start(node(), AutoTurn(node().handle()));
}

void UIScrollRectController::StopAutoScroll() {
    autoScroll = false;
    if (autoScrollCoroutine) scene().routines().stop(autoScrollCoroutine);
    autoScrollCoroutine = 0;
}

Routine UIScrollRectController::AutoTurn(NodeHandle self) {
    for (;;) {
        auto* pager = self ? self->get<UIScrollRectController>() : nullptr;
        if (!pager) co_return;
        co_await engine::Seconds{pager->autoScrollTime};
        pager = self ? self->get<UIScrollRectController>() : nullptr;
        if (!pager) co_return;
        const int step = scroll::AutoStep(pager->currentPageIndex, pager->pageNum, pager->autoScrollOrder);
        if (pager->mScrollRect) pager->mScrollRect->decelerationRate = 0;
        pager->LocateTargetHorizontalItem(pager->currentPageIndex + step, 0, true, true);
    }
}

void UIScrollRectController::onBeginDrag(engine::PointerEvent& event) {
    isReady = false;
    beginDragPosition = event.position;
    if (autoScrollCoroutine) scene().routines().stop(autoScrollCoroutine);
    autoScrollCoroutine = 0;
}

void UIScrollRectController::onDrag(engine::PointerEvent& event) {
    currentDragPosition = event.position;
    if (!mScrollRect) return;
    if (!isReady) {
        const auto axis = scroll::DecideAxis(beginDragPosition, currentDragPosition);
        if (axis == scroll::DragAxis::None) return;
        const bool sideways = axis == scroll::DragAxis::Horizontal;
        if (sideways && !mScrollRect->horizontal) {
            mScrollRect->horizontal = true;
            mScrollRect->vertical = false;
            mScrollRect->content = horizontalScrollArea;
        } else if (!sideways && !mScrollRect->vertical) {
            mScrollRect->horizontal = false;
            mScrollRect->vertical = true;
            mScrollRect->content = currentPage();
        }
        isReady = true;
        mScrollRect->decelerationRate = decelerationRate;
        mScrollRect->onBeginDrag(event);
    }
    mScrollRect->onDrag(event);
}

void UIScrollRectController::onEndDrag(engine::PointerEvent& event) {
    if (isReady && mScrollRect) {
        mScrollRect->onEndDrag(event);
        if (mScrollRect->horizontal && horizontalMovePage) {
            mScrollRect->decelerationRate = 0;
            LocateTargetHorizontalItem(currentPageIndex +
                                           scroll::ReleaseStep(beginDragPosition.x, currentDragPosition.x),
                                       0, true, false);
            if (autoScroll) autoScrollCoroutine = scene().routines().start(node(), AutoTurn(node().handle()));
        }
    }
    beginDragPosition = currentDragPosition = {0, 0};
}

} // namespace VelmorGame
