#pragma once

#include "foundation/ui_dialog.h"
#include "platform/record.h"

#include <array>
#include <string_view>
#include <tuple>

namespace engine {
class Animator;
class Button;
class Node;
class Text;
} // namespace engine
class CollectBtn;

// Once a day: open one of three boxes and collect what it holds, coins, two hints or two hammers.
class UIDailyRewards : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIDailyRewards";
    enum Reward : int { None = -1, Hints = 0, Hammers = 1, Coins = 2 };
    static constexpr int kBoxes = 3;
    static constexpr int kCoinsOnlyUpTo = 80; // levels up to this always give coins
    static constexpr int kRewardBoosters = 2;
    static constexpr std::array<int, 12> pool{Hints, Hammers, Coins, Coins,   Coins,   Coins,
                                              Coins, Coins,   Coins, Hammers, Hammers, Hammers};

    CollectBtn* btnGiftReward = nullptr;
    engine::Node* dailyIcon = nullptr;
    std::array<engine::Node*, 3> imgGroup{}; // by reward type
    engine::Node* coinState = nullptr;
    engine::Text* coinStateText = nullptr;
    engine::Node* promoteState = nullptr;
    engine::Text* promoteStateText = nullptr;
    std::array<engine::Button*, kBoxes> boxes{};
    engine::Button* btnClose = nullptr;
    engine::Animator* giftAni = nullptr; // "Idle", "Gift1" to "Gift3"
    int openType = None;
    bool canClick = false;
    bool canCollect = false;

    // The box the day's draw opened, kept until its reward is collected, so that closing the dialog or
    // the game draws nothing new.
    struct OpenedBox {
        int box = -1;
        int reward = None;
        static constexpr auto fields() {
            using platform::field;
            return std::tuple{field("box", &OpenedBox::box), field("reward", &OpenedBox::reward)};
        }
    };
    static constexpr std::string_view kOpenedBoxName = "DailyGiftOpened";

    static UIDailyRewards& Build(engine::Node& parent);

    void btnOpenGiftClick(int type);
    void btnGiftRewardClick();
    void GiftBoxOpenSoundEvent();
    // The reward type a box gives at a level, drawn with `draw` (0 to 11) above the coins-only levels.
    static int RewardFor(int level, int draw);

    void BeforeShow() override;
    void AfterClose() override;

private:
    void openBox(int type);
    void showReward();
    void countStreak();
    void countDays();
};
