#include "meta/reward_flight.h"

#include "foundation/app/ui_control.h"
#include "screens/ui_top.h"

namespace reward_flight {

namespace {
UITop* topBar() {
    auto* c = UIControl::selfInstance;
    return c ? c->uITop : nullptr;
}
} // namespace

void start(Kind kind, engine::Node& from, std::function<void()> landed) {
    if (fly) {
        fly(kind, from, std::move(landed));
        return;
    }
    refreshTopBar();
    if (landed) landed();
}

void topBarTo(int index) {
    if (auto* top = topBar()) top->topTodown(index);
}

void refreshTopBar() {
    if (auto* top = topBar()) top->UpdateMoney();
}

} // namespace reward_flight
