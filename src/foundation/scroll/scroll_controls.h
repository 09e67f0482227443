#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class ScrollView;
class HorizontalLayoutGroup;
} // namespace engine

namespace VelmorGame {

// Culls the items of a long list: the content of items outside a band around the view is switched off.
// Configured fields are set on the scene object before its first frame.
class VerticalScrollControl : public engine::Component {
public:
    bool addVisibleListener = false;
    engine::ScrollView* mScrollRect = nullptr;
    engine::Node* viewPort = nullptr;
    int canShowVerticalItemNum = 0;
    engine::Node* itemsParent = nullptr;
    float verticalItemHeight = 0;
    float VerticalItemSpacing = 0;

    void start() override;
    void SetItemsVisible(glm::vec2 pos);

private:
    static engine::Routine Cull(engine::NodeHandle self);
    engine::RoutineId pass_ = 0;
};

// The same across, deciding at each drag's first movement whether it scrolls sideways or goes to the
// inner vertical list.
class HorizontalScrollControl : public engine::Component,
                                public engine::BeginDragHandler,
                                public engine::DragHandler,
                                public engine::EndDragHandler {
public:
    bool addVisibleListener = false;
    VerticalScrollControl* verticalScroll = nullptr;
    engine::ScrollView* mScrollRect = nullptr;
    engine::Node* viewPort = nullptr;
    int canShowHorizontalItemNum = 0;
    engine::Node* itemsParent = nullptr;
    float horizontalItemwidth = 0;
    float horizontalItemSpacing = 0;
    bool isReady = false;
    glm::vec2 beginDragPosition{0, 0};
    glm::vec2 currentDragPosition{0, 0};

    void start() override;
    void SetItemsVisible(glm::vec2 pos);
    void onEndDrag(engine::PointerEvent& event) override;
    void onBeginDrag(engine::PointerEvent& event) override;
    void onDrag(engine::PointerEvent& event) override;

private:
    engine::ScrollView* target() const;
    static engine::Routine Cull(engine::NodeHandle self);
    engine::RoutineId pass_ = 0;
};

// A horizontal pager of vertical lists: one page a sideways drag, optional titles and indicators,
// automatic turning, and jumps or glides to a page or to an item of the current page. Pages, titles and
// indicators are built from templates by resource path; the first of each is the sample.
class UIScrollRectController : public engine::Component,
                               public engine::BeginDragHandler,
                               public engine::DragHandler,
                               public engine::EndDragHandler {
public:
    bool containVerticalMove = false;
    bool horizontalMovePage = true;
    float pageSpace = 0;
    float eageSpace = 0;
    engine::ScrollView* mScrollRect = nullptr;
    float decelerationRate = 0.168f;
    engine::Node* viewPort = nullptr;
    int canShowVerticalItemNum = 0;
    int canShowHorizontalPageNum = 0;
    engine::Node* titleSample = nullptr;
    std::string titleTemplate;
    std::vector<engine::Node*> titles;
    engine::Node* horizontalScrollArea = nullptr;
    engine::Node* pageSample = nullptr;
    std::string pageTemplate;
    std::vector<engine::Node*> pages;
    int pageNum = 0;
    engine::HorizontalLayoutGroup* togglesLayout = nullptr;
    engine::Node* toggleSample = nullptr;
    std::string toggleTemplate;
    std::vector<engine::Node*> toggles;
    float verticalItemHeight = 0;
    float VerticalitemSpacing = 0;
    int currentPageIndex = 0;
    bool isReady = false;
    glm::vec2 beginDragPosition{0, 0};
    glm::vec2 currentDragPosition{0, 0};
    bool autoScroll = false;
    float autoScrollTime = 0;
    bool autoScrollOrder = true;
    bool hasTitle = false;
    bool hasToggle = false;

    void start() override;
    void SetMaxPageNum(int num);
    void SetPageNum(int num);
    engine::Node* AddPage() { return AddPage(static_cast<int>(pages.size())); }
    engine::Node* AddPage(int index);
    void RemovePage(engine::Node* page);
    std::vector<engine::Node*>& GetPages() { return pages; }
    void LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer);
    void LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer);
    void UpdateTogglesLayout(int num);
    void StartAutoScroll(float time);
    void StopAutoScroll();

    void onEndDrag(engine::PointerEvent& event) override;
    void onBeginDrag(engine::PointerEvent& event) override;
    void onDrag(engine::PointerEvent& event) override;

private:
    void UpdateTitlesAndToggles();
    void SetPageItemsVisible();
    void placePages();
    float pageWidth() const;
    engine::Node* currentPage() const;
    static engine::Routine CullPage(engine::NodeHandle self);
    static engine::Routine Move(engine::NodeHandle self, engine::NodeHandle target, bool vertical, float to,
                                bool longer);
    static engine::Routine AutoTurn(engine::NodeHandle self);
    engine::RoutineId verticalItemVisibleCoroutine = 0;
    engine::RoutineId autoScrollCoroutine = 0;
};

} // namespace VelmorGame
