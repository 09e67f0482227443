#pragma once

#include "foundation/ui_dialog.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class Node;
class ScrollView;
class Text;
} // namespace engine

// The profile page: name, avatar, title badge and statistics on one tab; the progress of the four
// butterfly scenes, with a way into each, on the other.
class UIActivityEntry : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "uIActivityEntry";
    static constexpr int kScenes = 4;
    static constexpr int kButterfliesToFullTree = 50;
    static constexpr float kBarWidth = 480;
    static constexpr float kBarMinWidth = 40;
    static constexpr float kBarHeight = 40;
    static constexpr float kNameHeight = 100;
    static constexpr float kNameEditMargin = 10;

    std::array<engine::Button*, kScenes> btnActivity{}; // btnActivity_1 to btnActivity_4
    engine::Button *btnBack = nullptr, *btnNameEdit = nullptr, *btnAchieveMode = nullptr,
                   *btnButterFlyMode = nullptr, *avatarBtn = nullptr;
    engine::Text *scoreTxt = nullptr, *levelTxt = nullptr, *answerWordTxt = nullptr, *wrongWordTxt = nullptr,
                 *starCollectTxt = nullptr, *cocoonsTxt = nullptr, *titleNameTxt = nullptr,
                 *lastMonthAccumTxt = nullptr, *bestMonthAccumTxt = nullptr;
    engine::Node *avatarImg = nullptr, *titleAvatarImg = nullptr, *tape = nullptr, *star = nullptr;
    engine::Text* description = nullptr; // the current title's name on its tape
    engine::Node* TitleContent = nullptr;
    std::array<engine::Node*, kScenes> bars{};         // bar, forestBar, gardenBar, purpleGardenBar
    std::array<engine::Text*, kScenes> barInfos{};     // barInfo, forestInfo, gardenInfo, purpleGardenInfo
    std::array<engine::Node*, kScenes> openingMarks{}; // AvaOpeningOBJ … PurpleGardenOpeningOBJ
    engine::ScrollView* ButterflyScrollRect = nullptr;
    engine::Animator* tabs = nullptr; // "Switch_Idle", "Switch_Ava", "Switch_Butter", "Switch_Out"
    std::string btnState = "Ava";

    static UIActivityEntry& Build(engine::Node& parent);

    void RefreshData();
    void UpdateAvatarAndName();
    // The width of `message` at the label's size and style.
    static float CalculateLengthOfText(std::string_view message, const engine::Text& text);
    void SwitchToAchieveMode();
    void SwitchToButterFlyMode();
    void OpenScene(int scene);
    void btnBackClick();
    void AvatarClick();

    // A scene's share of a full tree, 0 to 1, from its next butterfly id.
    static float Progress(int nextButterflyId);
    // The bar's width for a share: a sliver is drawn at least 40 wide.
    static float BarWidth(float progress);
    // "20%": a whole percentage.
    static std::string Percent(float progress);
    // The event's mark shows on Tuesdays and Wednesdays.
    static bool EventDay(int weekday);

    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;

private:
    void fitName(float extra);
    void trigger(std::string_view name);
};
