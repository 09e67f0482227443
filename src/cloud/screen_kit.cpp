#include "cloud/screen_kit.h"

#include "engine/core/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/ui_dialog.h"
#include "look/widgets.h"
#include "platform/clock.h"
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

void coinFlight(engine::Node& layer, engine::Node& from, std::function<void()> landed) {
    constexpr int kCoins = 6;
    constexpr float kSeconds = 0.7f, kStagger = 0.07f, kCoinSize = 90;
    auto* control = UIControl::selfInstance;
    engine::Node* bar = control && control->uITop ? control->uITop->CoinBar : nullptr;
    if (!bar) {
        if (control && control->uITop) control->uITop->UpdateMoney();
        if (landed) landed();
        return;
    }
    const glm::vec3 start = from.worldPosition();
    const glm::vec3 end = bar->worldPosition();
    // The bar comes in front of the dialog while the coins fly into it, then goes back to its place.
    engine::Node& top = control->uITop->node();
    const int place = top.siblingIndex();
    if (top.parent()) top.setSiblingIndex(static_cast<int>(top.parent()->children().size()) - 1);
    const auto lowered = [handle = top.handle(), place] {
        if (engine::Node* n = handle.get()) n->setSiblingIndex(place);
    };
    landed = [lowered, landed = std::move(landed)] {
        lowered();
        if (landed) landed();
    };
    auto left = std::make_shared<int>(kCoins);
    for (int i = 0; i < kCoins; ++i) {
        engine::Node& coin = look::coin(layer, "flyCoin" + std::to_string(i), kCoinSize);
        coin.setWorldPosition(start);
        engine::tween::moveWorld(coin, end, kSeconds)
            .setDelay(kStagger * static_cast<float>(i))
            .setEase(engine::Ease::InOutQuad)
            .onComplete([&coin, left, landed] {
                coin.destroy();
                if (--*left > 0) return;
                if (auto* c = UIControl::selfInstance; c && c->uITop) c->uITop->UpdateMoney();
                if (landed) landed();
            });
    }
}

std::pair<std::string, bool> MonthCountdown() {
    const platform::DateTime now = platform::Clock::current().now();
    const int year = now.month() == 12 ? now.year() + 1 : now.year();
    const int month = now.month() == 12 ? 1 : now.month() + 1;
    const platform::DateTime end = platform::DateTime::of(year, month, 1);
    const auto left = static_cast<long long>((end - now).totalSeconds());
    constexpr long long kDay = 86400, kHour = 3600, kMinute = 60;
    if (left >= kDay)
        return {fmt::format("Time remaining: {0:02}Days{1:02}h", left / kDay, left % kDay / kHour), false};
    return {fmt::format("Time remaining: {0:02}:{1:02}:{2:02}", left / kHour, left % kHour / kMinute,
                        left % kMinute),
            true};
}

} // namespace cloud_kit
