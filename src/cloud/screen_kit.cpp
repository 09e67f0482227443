/*
 * Small helpers through which the cloud screens reach the sound player, the name stack, the
 * network message and the coin overlay. They check for an absent controller, node, button or
 * dialog themselves, so callers can pass pointers that may be null; the call then does nothing or
 * answers false.
 */
#include "cloud/screen_kit.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/ui_dialog.h"
#include "platform/clock.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_net.h"
#include "screens/ui_top.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

namespace cloud_kit {

void play(std::string_view sound) {
    if (VelmorGame::GameMusic::instance) VelmorGame::GameMusic::instance->playMusicSound(sound);
}

void playClick() {
    play(VelmorGame::GameMusic::BTN_CLICK);
}

void push(std::string_view name) {
    if (auto* control = UIControl::selfInstance) control->PushStack(name);
}

void pop(std::string_view name) {
    if (auto* control = UIControl::selfInstance) control->PopStack(name);
}

bool inStack(std::string_view name) {
    return UIControl::selfInstance && UIControl::selfInstance->InStack(name);
}

// The back of the stack is the topmost screen; an empty stack has none, so the answer is false.
bool topOfStack(std::string_view name) {
    auto* control = UIControl::selfInstance;
    return control && !control->UIStack.empty() && control->UIStack.back() == name;
}

void onClick(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.connect(std::move(action));
}

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

void open(VelmorGame::UIDialog* dialog) {
    if (dialog) dialog->Show(true);
}

void message(std::string_view text) {
    auto* control = UIControl::selfInstance;
    if (!control || !control->uINet) return;
    control->uINet->setCustomInfomation(std::string{text});
    control->uINet->Show(true);
}

void event(std::string_view name, std::string_view key, std::string value) {
    VelmorGame::TAEvent::SendEvent(name, {{std::string{key}, std::move(value)}});
}

void rewardBurst(Burst burst, engine::Node& from, const std::function<void()>& withoutOverlay) {
    auto* control = UIControl::selfInstance;
    UICoinEff* overlay = control ? control->uICoinEff : nullptr;
    if (!overlay) {
        if (control && control->uITop) control->uITop->UpdateMoney();
        if (withoutOverlay) withoutOverlay();
        return;
    }
    // The last sibling is drawn in front of the others, so the bar goes to the end before the
    // coins start. A bar without a parent stays where it is.
    if (engine::Node* top = control->uITop ? &control->uITop->node() : nullptr; top && top->parent())
        top->setSiblingIndex(static_cast<int>(top->parent()->children().size()) - 1);
    overlay->Init();
    (overlay->*burst)(from.worldPosition());
}

std::pair<std::string, bool> MonthCountdown() {
    const platform::DateTime now = platform::Clock::current().now();
    // December rolls over into January of the next year: any day in December 2025 counts down to 1
    // January 2026.
    const int year = now.month() == 12 ? now.year() + 1 : now.year();
    const int month = now.month() == 12 ? 1 : now.month() + 1;
    const platform::DateTime end = platform::DateTime::of(year, month, 1);
    const auto left = static_cast<long long>((end - now).totalSeconds());
    constexpr long long kDay = 86400, kHour = 3600, kMinute = 60;
    // 1,747,800 seconds give "20Days05h", with the remaining 30 minutes dropped. Exactly 86,400
    // still gives "01Days00h" without ticking; 25,449 gives "07:04:09" and ticks.
    if (left >= kDay)
        return {fmt::format("Time remaining: {0:02}Days{1:02}h", left / kDay, left % kDay / kHour), false};
    return {fmt::format("Time remaining: {0:02}:{1:02}:{2:02}", left / kHour, left % kHour / kMinute,
                        left % kMinute),
            true};
}

} // namespace cloud_kit
