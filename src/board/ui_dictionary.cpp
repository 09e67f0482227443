/*
 * Shows words and their definitions as a row of pages, with one shared index that decides the
 * title, the arrows and the lit dot. Init takes pages and dots from pools and lays them out, and
 * must come before any jump, which searches those pages. The arrows go through JumoIndex, which
 * moves the row at once. A swipe ends in DicScrollRect::onEndDrag, which has aniJump step the
 * index and then slides to the position it returns.
 */
#include "board/ui_dictionary.h"

#include "board/existing_db_script.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "services/analytics/ga_event.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

// The steps that onEndDrag passes to aniJump; kStay leaves the index alone but still gives back
// the page's exact position, so the row settles on it.
constexpr int kPrevious = 0, kStay = 1, kNext = 2;
constexpr int kQuintPower = 5;

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

// Takes `count` children of `pool` (making what is missing from `path`) and moves them under `parent`.
template <class T>
std::vector<T*> takeFromPool(engine::Node& pool, engine::Node& parent, const std::string& path, int count) {
    engine::Scene& scene = pool.scene();
    // Only the shortfall is made: with 2 in the pool and 5 wanted, 3 are added.
    for (auto have = static_cast<int>(pool.children().size()); have < count; ++have)
        scene.instantiate(path, pool);
    std::vector<T*> taken;
    for (int i = 0; i < count && !pool.children().empty(); ++i) {
        engine::Node& item = *pool.children().front();
        // The move takes the item out of the pool's children, so front() is a different one on the
        // next turn.
        item.setParent(&parent);
        if (T* component = item.get<T>()) taken.push_back(component);
    }
    return taken;
}

// The list is cleared because its items belong to the pool again and may be handed out by the next
// takeFromPool.
template <class T> void backToPool(std::vector<T*>& shown, engine::Node* pool) {
    for (T* item : shown) {
        item->node().setParent(pool);
        item->node().setActive(false);
    }
    shown.clear();
}

std::string definition(const std::string& word) {
    const UIControl* control = UIControl::selfInstance;
    // Without the control or its word database the page still opens, with the stock text for a
    // missing definition.
    if (!control || !control->existingDBScript) return std::string(ExistingDBScript::kNoDefinition);
    return control->existingDBScript->findDictoanary(word);
}

} // namespace

// --- Nested swipe areas --------------------------------------------------------------------------------

void DicScrollRect::awake() {
    // The direction is read from the flags once, here; changing `horizontal` later does not alter
    // which drags are handed on.
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void DicScrollRect::onInitializePotentialDrag(engine::PointerEvent& event) {
    // Pages move between the pool and the pager, so the enclosing area is looked up at each press.
    m_Parent = dynamic_cast<DicScrollRect*>(enclosing());
    // The outer area hears of the press as well, because only onBeginDrag can tell which of the
    // two the drag belongs to.
    if (m_Parent) m_Parent->onInitializePotentialDrag(event);
    ScrollView::onInitializePotentialDrag(event);
}

void DicScrollRect::onBeginDrag(engine::PointerEvent& event) {
    StarX = normalizedPosition().x;
    if (m_Parent) {
        const glm::vec2 d = event.position - event.pressPosition;
        // The larger part of the movement wins, and a tie counts as vertical. Inside a page, (80,
        // 30) is horizontal and goes to the pager, while (30, -80) scrolls the text. Without a
        // parent the field keeps its starting value, Horizontal.
        m_BeginDragDirection = std::abs(d.x) > std::abs(d.y) ? Direction::Horizontal : Direction::Vertical;
    }
    if (handsOn()) {
        m_Parent->onBeginDrag(event);
        return;
    }
    ScrollView::onBeginDrag(event);
}

void DicScrollRect::onDrag(engine::PointerEvent& event) {
    EndX = normalizedPosition().x;
    if (handsOn()) {
        m_Parent->onDrag(event);
        return;
    }
    ScrollView::onDrag(event);
}

void DicScrollRect::onScroll(engine::PointerEvent& event) {
    if (handsOn()) {
        m_Parent->onScroll(event);
        return;
    }
    ScrollView::onScroll(event);
}

void DicScrollRect::onEndDrag(engine::PointerEvent& event) {
    if (handsOn()) {
        m_Parent->onEndDrag(event);
        return;
    }
    // A page's own vertical drag must not turn pages, so it skips this. The pager has no parent,
    // its direction stays Horizontal, and each drag that ends on it comes through here.
    if (m_BeginDragDirection == Direction::Horizontal) {
        EndX = normalizedPosition().x;
        // The normalized position grows towards the last page, so a larger end value means next.
        // There is no threshold: the smallest shift turns the page, and only an unchanged position
        // stays.
        const int type = EndX > StarX ? kNext : EndX < StarX ? kPrevious : kStay;
        if (const UIControl* control = UIControl::selfInstance; control && control->uIDictionary)
            aniMove(control->uIDictionary->aniJump(type));
    }
    ScrollView::onEndDrag(event);
    // Any speed left from the drag is dropped so that it does not pull against the slide just
    // started.
    stopMovement();
}

void DicScrollRect::aniMove(float _endValue) {
    engine::Node& self = node();
    // A slide still running would write the same position, so it is ended before the new one reads
    // its start.
    scene().tweens().killAll(self);
    const float from = normalizedPosition().x;
    engine::tween::value(self, 0, 1, kPageTurnTime, [h = self.handle(), from, _endValue](float t) {
        if (!h) return;
        // Fifth-power ease-out: at t = 0.5 it is 1 - 0.5^5, about 0.97, so nearly all the way is
        // covered in the first half.
        const float eased = 1 - std::pow(1 - t, static_cast<float>(kQuintPower));
        auto* area = h->get<DicScrollRect>();
        area->setNormalizedPosition({from + (_endValue - from) * eased, area->normalizedPosition().y});
    });
}

// --- Pages and dots ------------------------------------------------------------------------------------

void UIDictionaryItem::Init(const std::string& _info, const std::string& _word) {
    // A page from the pool may have been left scrolled down; this puts its text back at the top.
    if (textRect) textRect->rect.anchoredPosition = {0, 0};
    word = _word;
    if (info) info->setText(fmt::format("<size={}>{}</size>\n{}", kWordSize, _word, _info));
}

void UIDictionaryDot::refreshDot(bool type) {
    show(OpenDot, type);
    show(CloseDot, !type);
}

// --- The dictionary ------------------------------------------------------------------------------------

void UIDictionary::start() {
    auto wire = [this](engine::Button* button, void (UIDictionary::*call)()) {
        if (button) {
            // The handle is checked at each click, so a button that outlives the dictionary calls
            // nothing.
            button->onClick.connect([h = node().handle(), call] {
                if (h) (h->get<UIDictionary>()->*call)();
            });
        }
    };
    wire(btnClose, &UIDictionary::btnCloseClick);
    wire(btnUp, &UIDictionary::btnUpper);
    wire(btnBack, &UIDictionary::btnLower);
}

void UIDictionary::Init(const std::vector<std::string>& diction) {
    // Old pages and dots go back first, so that the takes below can use them again instead of
    // making new ones.
    backToPool(uIDictionaryDots, dotPool);
    backToPool(uIDictionaryItems, textPool);
    childCount = static_cast<int>(diction.size());
    if (rectContent) {
        // The row is one page width per word, 3000 for three words, and x = 0 puts the first page
        // in view.
        rectContent->rect.sizeDelta = {kPageWidth * static_cast<float>(childCount), kContentHeight};
        rectContent->rect.anchoredPosition = {0, kContentY};
    }
    if (textPool && textParent)
        uIDictionaryItems = takeFromPool<UIDictionaryItem>(*textPool, *textParent, dicItem, childCount);
    if (dotPool && dotParent)
        uIDictionaryDots = takeFromPool<UIDictionaryDot>(*dotPool, *dotParent, dotItem, childCount);
    index = 0;
    for (std::size_t i = 0; i < uIDictionaryItems.size(); ++i) {
        UIDictionaryItem& page = *uIDictionaryItems[i];
        engine::Node& n = page.node();
        n.rect.anchoredPosition = {kPageWidth * static_cast<float>(i), 0};
        n.localScale = {1, 1, 1};
        page.Init(definition(diction[i]), diction[i]);
        n.setActive(true);
        // Page text stays still while the dialog opens. AfterShow enables it for the pages present
        // at that time, so Init belongs before AfterShow.
        if (page.dicScrollRect) page.dicScrollRect->setEnabled(false);
    }
    for (UIDictionaryDot* dot : uIDictionaryDots) {
        dot->node().rect.anchoredPosition = {0, 0};
        dot->node().localScale = {1, 1, 1};
        dot->node().setActive(true);
    }
    if (!uIDictionaryItems.empty() && titleText) titleText->setText(uIDictionaryItems.front()->word);
    refreshButtons();
    refreshDots();
}

void UIDictionary::refreshButtons() {
    // The arrow that leads nowhere is hidden: of three pages, index 0 hides back and index 2 hides
    // up.
    show(btnBackObj, index != 0);
    show(btnUpObj, index + 1 != childCount);
}

void UIDictionary::refreshDots() {
    for (std::size_t i = 0; i < uIDictionaryDots.size(); ++i)
        uIDictionaryDots[i]->refreshDot(static_cast<int>(i) == index);
}

void UIDictionary::showTitle() {
    if (index >= 0 && static_cast<std::size_t>(index) < uIDictionaryItems.size() && titleText)
        titleText->setText(uIDictionaryItems[static_cast<std::size_t>(index)]->word);
}

// Jumps without a slide: index 2 puts the row at x = -2000. Only the title checks the range, so
// callers must pass the index of an existing page.
void UIDictionary::JumoIndex(int _index, float) {
    index = _index;
    showTitle();
    if (rectContent) rectContent->rect.anchoredPosition.x = -kPageWidth * static_cast<float>(_index);
    refreshButtons();
    refreshDots();
}

void UIDictionary::btnUpper() {
    if (index + 1 == childCount) return;
    VelmorGame::playClick();
    JumoIndex(index + 1);
}

void UIDictionary::btnLower() {
    if (index == 0) return;
    VelmorGame::playClick();
    JumoIndex(index - 1);
}

// Only the first word of the list is looked up; an empty list or an unknown word leads to the
// first page.
void UIDictionary::btnJumpDicIndex(const std::vector<std::string>& _dic) {
    int at = 0;
    if (!_dic.empty()) {
        auto page = std::find_if(uIDictionaryItems.begin(), uIDictionaryItems.end(),
                                 [&](const UIDictionaryItem* item) { return item->word == _dic.front(); });
        if (page != uIDictionaryItems.end()) at = static_cast<int>(page - uIDictionaryItems.begin());
    }
    JumoIndex(at);
}

float UIDictionary::aniJump(int type) {
    // The index stops at both ends, and the inner max keeps the upper limit at 0 when there are no
    // pages.
    if (type == kNext) index = std::min(index + 1, std::max(childCount - 1, 0));
    if (type == kPrevious) index = std::max(index - 1, 0);
    refreshDots();
    refreshButtons();
    showTitle();
    // Normalized over the distance the row can travel, which is one page less than its width. With
    // 4 pages, index 1 gives 1/3, and 1/3 of 3000 is exactly one page. A single page gives 0,
    // which also avoids dividing by zero.
    return childCount > 1 ? static_cast<float>(index) / static_cast<float>(childCount - 1) : 0.0f;
}

void UIDictionary::btnCloseClick() {
    VelmorGame::playClick();
    Close(true);
}

void UIDictionary::BeforeShow() {
    // No swiping during the opening animation; AfterShow turns the pager on again.
    if (dicScrollRect) dicScrollRect->setEnabled(false);
    VelmorGame::GAEvent::Instance()->SendCustom("Flow_Dictionary:Level_{0:00000}");
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack(kStackName);
    UIDialog::BeforeShow();
}

void UIDictionary::AfterShow() {
    if (dicScrollRect) dicScrollRect->setEnabled(true);
    for (UIDictionaryItem* page : uIDictionaryItems)
        if (page->dicScrollRect) page->dicScrollRect->setEnabled(true);
    UIDialog::AfterShow();
}

void UIDictionary::AfterClose() {
    // Pops the name BeforeShow pushed, so the two must use the same constant.
    if (UIControl::selfInstance) UIControl::selfInstance->PopStack(kStackName);
    UIDialog::AfterClose();
}
