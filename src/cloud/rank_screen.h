#pragma once

#include "foundation/ui_dialog.h"

namespace engine {
class Button;
class ListView;
class Node;
class Text;
} // namespace engine
namespace rank_pieces {
class SelfRankItem;
}

// What both leaderboard screens share: the time left in the month on a text that ticks every frame
// in the month's last day, and the first look that clears the profile's firstIntoRank.
class RankScreen : public VelmorGame::UIDialog {
public:
    engine::Node* rectTransform = nullptr;
    bool countDownState = false; // the countdown text is written again every frame

    void update(float dt) override;

protected:
    // The countdown's text: the old board's update line, the cloud boards' date.
    engine::Text* countdownText_ = nullptr;
    void StartMonthCountdown();
    void StopMonthCountdown() { countDownState = false; }
    // The board has been seen; the profile stops pointing the player to it.
    static void MarkSeen();
    // Asks a player without a name for one; true when the dialog opened.
    static bool OfferFirstName();
};
