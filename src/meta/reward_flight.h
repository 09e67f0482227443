#pragma once

#include <functional>

namespace engine {
class Node;
}

// The coin flights of the gift dialogs into the top bar. The flight overlay is bound by the app; until
// it is, a flight lands at once, so that the dialog still closes after paying.
namespace reward_flight {

enum class Kind {
    DailyGift,   // UICoinEff::CreRewardFlty
    GiftVideo,   // UICoinEff::CreGiftVideoFlty
    Video,       // UICoinEff::CreVideoFlty
    NewGiftHand, // UICoinEff::CreNewGiftHand
};

// Resets the overlay, then flies coins of `kind` from `from`; `landed` runs when the flight ends.
using Fly = std::function<void(Kind kind, engine::Node& from, std::function<void()> landed)>;
inline Fly fly;

void start(Kind kind, engine::Node& from, std::function<void()> landed);

// The top bar's drawing place while coins fly into it, and its place at rest.
inline constexpr int kTopOverGift = 20;
inline constexpr int kTopAtRest = 7;
// Moves the top bar among its siblings; nothing when it is not in the game.
void topBarTo(int index);
// Refreshes the top bar's coin count.
void refreshTopBar();

} // namespace reward_flight
