#pragma once

#include "foundation/ui_dialog.h"
#include "platform/clock.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Shape;
class Text;
} // namespace engine

// The screen over one butterfly place: its title, the event's countdown, the pupa bar, the tree's growth
// bar, play, the book and the tree's explanation; it starts hatching what waits.
class UIButterfly : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIButterfly";
    static constexpr int kPlaces = 4;
    static constexpr int kTopTreeLevel = 7;
    static constexpr int kPupaePerButterfly = 20;
    static constexpr float barSize = 850;
    static constexpr float kBarHeight = 50;
    // The tree is at level L once the place holds more butterflies than entry L - 1.
    static constexpr std::array<int, 7> tempTree{4, 9, 15, 22, 30, 39, 49};

    static UIButterfly& Build(engine::Node& parent);

    void Init(int index);
    // Event canvas on, the screen prepared and shown over `place`, whose scene becomes current and shows.
    static void OpenPlace(int place);
    void updateTreeData(int a1, int a, int g1, int p1, bool isFirst);
    void refreshTreeBar(bool ani);
    void grwoTreeBar();
    void checkNewEvent();
    // Clicks, restarts the music for the screen below, closes with animation and lets the board go on.
    void btnBackClick();
    void btnMapClick();
    void btnTreeInfoClick();
    void starNextClick();

    void BeforeShow() override;
    void AfterClose() override;
    void update(float dt) override;

    // "hh:mm:ss" of what is left until `end`, hours counting whole days; nothing left shows zeros.
    static std::string countdown(const platform::DateTime& end, const platform::DateTime& now);
    // The tree bar's fill for a stored level and the place's butterfly count so far.
    static float treeFill(int level, int added);
    float treeBarFill() const;

    engine::Button *btnBack = nullptr, *btnButterflyMap = nullptr, *btnStar = nullptr,
                   *btnTreeLevel = nullptr;
    engine::Image* treeImg = nullptr;
    engine::Text* timeText = nullptr;
    engine::Node* timeTrans = nullptr;
    engine::Text* titleText = nullptr;
    engine::Shape* titleBkg = nullptr;
    engine::Node* pupaBkg = nullptr;
    std::vector<engine::Node*> pupas; // the pupa picture per type
    engine::Node* barRect = nullptr;
    engine::Node* barGroup = nullptr;
    platform::DateTime EndDay{};
    bool countTime = false;
    int activityIndex = 0;
    int avataTree = 0, forestTree = 0, gardenTree = 0, purpleGardenTree = 0;
    int target = 0, now = 0;

private:
    int& storedLevel(int place);
    void refreshBar();
    void setTreeFill(float fill);
};
