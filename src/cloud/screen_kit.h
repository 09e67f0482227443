#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Button;
class Node;
} // namespace engine
namespace VelmorGame {
class UIDialog;
} // namespace VelmorGame
class UICoinEff;

// What the cloud's screens all do: sounds, the name stack, button wiring and month countdowns.
namespace cloud_kit {

void play(std::string_view sound);
void playClick();
void push(std::string_view name);
void pop(std::string_view name);
bool inStack(std::string_view name);
bool topOfStack(std::string_view name);
void onClick(engine::Button* button, std::function<void()> action);
void show(engine::Node* node, bool on);
// Shows a dialog of the controller with its opening; skipped while the dialog is absent.
void open(VelmorGame::UIDialog* dialog);
// The network message with `text`, when the controller has one.
void message(std::string_view text);
// An event with a single text property.
void event(std::string_view name, std::string_view key, std::string value);

// A paid reward's coins burst from `from` into the top bar by the flight overlay's `burst`, whose end
// closes the paying dialog; the bar comes in front while they fly. Without the overlay the bar shows
// the balance and `withoutOverlay` runs at once.
using Burst = void (UICoinEff::*)(glm::vec3);
void rewardBurst(Burst burst, engine::Node& from, const std::function<void()>& withoutOverlay);

// Time left to 00:00 of the next month's first day: "Time remaining: 20Days05h", or in the last day
// "Time remaining: 07:04:09"; true when it should tick every frame.
std::pair<std::string, bool> MonthCountdown();

} // namespace cloud_kit
