#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/ui_dialog.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

// A scroll area that hands a drag across its own direction to the area around it, so that a page's
// text scrolls up and down inside the pager that turns pages sideways.
class DicScrollRect : public engine::ScrollView {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    static constexpr float kPageTurnTime = 0.5f;

    DicScrollRect* m_Parent = nullptr;
    Direction m_Direction = Direction::Horizontal;
    Direction m_BeginDragDirection = Direction::Horizontal;
    float StarX = 0, EndX = 0;

    void awake() override;
    void onInitializePotentialDrag(engine::PointerEvent& event) override;
    void onScroll(engine::PointerEvent& event) override;
    void onBeginDrag(engine::PointerEvent& event) override;
    void onEndDrag(engine::PointerEvent& event) override;
    void onDrag(engine::PointerEvent& event) override;
    // Slides the horizontal position to `_endValue`, fast at first.
    void aniMove(float _endValue);

private:
    bool handsOn() const { return m_Parent && m_BeginDragDirection != m_Direction; }
};

// One page: the word in large print over its definition.
class UIDictionaryItem : public engine::Component {
public:
    static constexpr int kWordSize = 86;
    engine::Text* info = nullptr;
    engine::Node* rectTransform = nullptr;
    engine::Node* textRect = nullptr;
    float maxSize = 0;
    std::string word;
    DicScrollRect* dicScrollRect = nullptr;

    void Init(const std::string& _info, const std::string& _word);
};

class UIDictionaryDot : public engine::Component {
public:
    engine::Node* OpenDot = nullptr;
    engine::Node* CloseDot = nullptr;
    engine::Node* rectTransform = nullptr;

    void refreshDot(bool type);
};

// The dictionary: one page a word, turned by swipe or by the arrows, with a dot for each page.
class UIDictionary : public VelmorGame::UIDialog {
public:
    static constexpr float kPageWidth = 1000, kContentHeight = 1100, kContentY = -10;
    static constexpr std::string_view kStackName = "uIDictionary";
    static constexpr const char* kItemTemplate = "Prefabs/DictionaryItem";
    static constexpr const char* kDotTemplate = "Prefabs/DictionaryDot";

    engine::Button* btnClose = nullptr;
    engine::Text* ShowTest = nullptr;
    engine::Text* titleText = nullptr;
    int childCount = 0;
    engine::Node* rectContent = nullptr;
    engine::Node *textPool = nullptr, *textParent = nullptr;
    engine::Node *dotPool = nullptr, *dotParent = nullptr;
    engine::Node* TouchPos = nullptr;
    std::vector<UIDictionaryDot*> uIDictionaryDots;
    std::vector<UIDictionaryItem*> uIDictionaryItems;
    std::string dicItem = kItemTemplate, dotItem = kDotTemplate;
    int index = 0;
    engine::Button *btnUp = nullptr, *btnBack = nullptr;
    engine::Node *btnUpObj = nullptr, *btnBackObj = nullptr;
    DicScrollRect* dicScrollRect = nullptr;
    int ScenceType = 0;

    static UIDictionary& build(engine::Node& canvas);

    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;

    void Init(const std::vector<std::string>& diction);
    void btnJumpDicIndex(const std::vector<std::string>& _dic);
    void btnUpper();
    void btnLower();
    void btnCloseClick();
    float aniJump(int type);
    void JumoIndex(int _index, float time = 0);
    void setScence(int type) { ScenceType = type; }

private:
    void refreshButtons();
    void refreshDots();
    void showTitle();
};
