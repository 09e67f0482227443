#pragma once

#include <functional>

namespace engine {
class Node;
}

// The coin flights of the gift dialogs into the top bar, flown by the reward-flight overlay.
namespace reward_flight {

enum class Kind {
    DailyGift,   // UICoinEff::CreRewardFlty
    GiftVideo,   // UICoinEff::CreGiftVideoFlty
    Video,       // UICoinEff::CreVideoFlty
    NewGiftHand, // UICoinEff::CreNewGiftHand
};

// Resets the overlay, then bursts coins of `kind` from `from`; the burst closes its dialog when it ends.
// A scene without the overlay has nothing to fly: the top bar shows the balance and `withoutOverlay`
// closes the dialog at once.
void start(Kind kind, engine::Node& from, const std::function<void()>& withoutOverlay);

// The top bar's drawing place while coins fly into it, and its place at rest.
inline constexpr int kTopOverGift = 20;
inline constexpr int kTopAtRest = 7;
// Moves the top bar among its siblings; nothing when it is not in the game.
void topBarTo(int index);
// Refreshes the top bar's coin count.
void refreshTopBar();

} // namespace reward_flight
