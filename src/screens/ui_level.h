#pragma once

#include "engine/core/node.h"
#include "foundation/ui_dialog.h"

#include <functional>
#include <vector>

struct LevelMap;
class GameLevel;
class ListItem8;
class ListItem9;
class ChangeItemHeightDemoScript;
namespace engine {
class Button;
class ListView;
} // namespace engine

// The level select: the chapters as a recycling list of rows with section cards; a pressed section
// expands its row into a grid of level cells, and a reached level starts from there.
class UILevel : public VelmorGame::UIDialog {
public:
    static constexpr int kShortList = 71;
    static constexpr int kLongList = 222;
    static constexpr int kLongListFrom = 5520; // progress that shows every chapter
    static constexpr float kExpandedBase = 720;
    static constexpr float kCellLine = 260;
    static constexpr int kCellsPerStep = 4;
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kSwitchSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.24f;
    static constexpr float kCentreSpeed = 1200;
    static constexpr float kCentreWindow = 0.4f;

    int InPage = -1;
    int Paged = -1;
    int childcount = -1;
    int pageRoot = -1;
    engine::NodeHandle beforeItem;
    engine::NodeHandle chooseListIte9;
    int arrow = 1;
    int space = 1;
    engine::NodeHandle items;
    bool starMove = false;

    engine::Node* ClickMask = nullptr;
    engine::Node* BaseLine = nullptr;
    engine::Node* CenterBaseLine = nullptr;
    engine::Node* ItemContent = nullptr;
    engine::ListView* scrollRect = nullptr;
    ChangeItemHeightDemoScript* rows = nullptr;
    engine::Node* LevelTitleName = nullptr;
    engine::Button* btnClose = nullptr;
    std::function<void()> stopListScrolling; // set by the level list's layout

    void btnCloseClick();
    void Ani_ChangeExpand_Open(int itemindex, float offect, engine::Node& item);
    void Ani_ChangeExpand_Close(int itemindex, float offect, engine::Node& item);
    void Ani_No_ChangeExpand_Open() {}
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter names are the level select's own
    void setPageIdnex(int _Index, int child, int _EXPindex);
    int returnPaged() const { return Paged; }
    int returnPageRoot() const { return pageRoot; }
    void openHiden();
    void closeHiden(bool back);
    void Up_baseCenter(engine::Node& item);
    void DoWaitfor(float time, std::function<void()> callback);

    // Rows the list shows: 71 or 222 by progress, never more than the chapter table holds.
    int rowCount() const;
    static float expandedHeight(int levels) {
        const int steps = levels / kCellsPerStep; // whole steps only: a partial one adds no line
        return kExpandedBase + kCellLine * static_cast<float>(steps);
    }

    // The chapter table and the levels, from the level index.
    static const std::vector<LevelMap>* chapters();
    static const GameLevel* level(int index);
    static UILevel* current();

    void start() override;
    void onEnable() override;
    void update(float dt) override;
    void BeforeShow() override;
    void AfterShow() override;

    static UILevel& build(engine::Node& canvas);

private:
    void growRow(engine::Node& item, float height, float seconds, std::function<void()> done);
};
