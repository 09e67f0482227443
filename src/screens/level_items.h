#pragma once

#include "engine/core/node.h"

#include <array>
#include <string>
#include <vector>

struct LevelMap;
class UILevel;
namespace engine {
class Animator;
class Image;
class ListView;
class Shape;
class Text;
} // namespace engine

class ListItem8;

// A section card of a chapter row: locked, open or chosen.
class ListItem9 : public engine::Component {
public:
    enum State { Locked = 0, Open = 1, Chosen = 2 };

    int childCount = 0;
    int index = 0;
    int aniState = Locked;
    ListItem8* ListPar = nullptr;
    engine::Text* TitleName = nullptr;
    engine::Image* Bg = nullptr;
    engine::Node* lockStae = nullptr;
    engine::Node* chooseState = nullptr;

    void loadInit(const std::string& path, const std::string& _title, int _state);
    void UpdateAniState(int _state);
    void btnShowChild();
    void setChild(int _child, int _index);
    int getChild() const { return childCount; }
};

// A level cell in a row's expand area: the level's letters on a small circle and its number.
class ListItem10 : public engine::Component {
public:
    static constexpr int kMaxLetters = 10;
    static constexpr float kStartAngle = 90;
    static constexpr float kRadius = 64;

    int LevelIndex = 0;
    int levelName = 0;
    std::vector<engine::Text*> levelLetter;
    engine::Text* levelNameText = nullptr;
    engine::Node* levelContent = nullptr;
    int showIndex = 0;
    float angle = kStartAngle;
    float r = kRadius;
    engine::Animator* animator = nullptr;
    int aniState = 0;

    void Init(const std::vector<std::string>& answer, int _levelName);
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter names are the level cells'
    void UpdateAniState(int _Anistate);
    void starLevelIndex();
};

// A chapter row: title, range, gradient, five section cards and the level cells of the open section.
class ListItem8 : public engine::Component {
public:
    static constexpr float kCollapsed = 710;
    static constexpr int kLockedRow = 70;

    int mItemDataIndex = 0;
    bool mIsExpand = false;
    engine::Text* mNameText = nullptr;
    engine::Text* mDescText = nullptr;
    engine::Shape* shape = nullptr;
    std::array<ListItem9*, 5> listItem9s{};
    std::vector<ListItem10*> listItem10s;
    engine::Node* CompleteGold = nullptr;
    int child = 0;
    engine::Node* masterLock = nullptr;
    engine::Node* masterList = nullptr;
    const LevelMap* data = nullptr;

    void SetItemData(const LevelMap& itemData, int itemIndex, const std::string& _titleName,
                     const std::string& secondName, const std::array<std::string, 5>& paths,
                     const std::array<std::string, 5>& titles);
    void setChildCount();
    void OnExpandBtnClicked(int _child, int _index);
    void RefreshChildState();
    void setBack() { mIsExpand = !mIsExpand; }
    bool returnmIsExpand() const { return mIsExpand; }
    int returnItem() const { return mItemDataIndex; }
};

// The level list's row provider.
class ChangeItemHeightDemoScript : public engine::Component {
public:
    static constexpr int kProvisionalCount = 71;
    engine::ListView* list = nullptr;
    bool inited = false;

    void start() override { ensureInit(); }
    // Gives the list its row provider once; the level select may ask before the first frame.
    void ensureInit();
    void setItemCount(int _count);
    static engine::Node* OnGetItemByIndex(engine::ListView& list, int index);
};
