#pragma once

#include "engine/routine/routine.h"
#include "foundation/ui_dialog.h"

#include <array>
#include <functional>

namespace engine {
class Animator;
class Button;
class Node;
class Text;
} // namespace engine

// The bubble at the board's side that tells of a changed rank and closes by itself: the contest's
// place (mode 1), or a monthly board's rise counted down from the old rank to the new (mode 0).
class UISideBubbleTip : public VelmorGame::UIDialog {
public:
    enum Mode { Leaderboard = 0, Contest = 1 };
    static constexpr float kCloseAfter = 2.5f;
    static constexpr float kJumpDelay = 0.75f, kJumpSeconds = 1.2f;
    // The bubble with its close button, which stands out above its top edge.
    static constexpr float kBubbleWidth = 440, kBubbleHeight = 250, kCloseOverhang = 30;

    engine::Text* rankTitleText = nullptr;
    engine::Text* rankText = nullptr;
    engine::Button* btnClose = nullptr;
    std::array<engine::Node*, 2> activityIcons{};
    engine::Animator* zoomAnim = nullptr; // "Zoom" swells the rank as its count begins
    engine::Node* bubbleSlot = nullptr;   // where the bubble sits, chosen as it shows

    // On the notice level's start: which found word (or, at the number of words, the win) shows it.
    static void ArmNotice(int level, int answerCount);
    void Init(int state);
    // The board calls this with a found word's index, and with the number of words when it is won.
    void CheckRankUpShow(int state);
    void btnCloseClick();
    void EnterSoundEvent();

    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    static UISideBubbleTip& build(engine::Node& canvas);

private:
    engine::Routine DoCloseTip();
    void RankJump(int from, int to);
    void placeClearOfBoard();
    std::function<void()> afterShow_;
    engine::RoutineId closeRoutine_ = 0;
};
