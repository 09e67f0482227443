/*
 * Switches toggles on and off and lets a newly lit one put out the rest of its group. Clicks and
 * both setters end in apply, which stores the state, updates the mark, has the group switch off
 * the others and only then notifies. Group and toggle point at each other, so joining, leaving and
 * destruction must keep both links in step.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::anyOn() const {
    return activeToggle() != nullptr;
}

Toggle* ToggleGroup::activeToggle() const {
    auto found = std::find_if(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
    return found == toggles_.end() ? nullptr : *found;
}

void ToggleGroup::add(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    // A copy is walked because apply calls listeners, which may change toggles_. The toggles
    // switched off here notify even when the new one was set without notifying.
    auto others = toggles_;
    for (Toggle* t : others) {
        if (t != &toggle && t->isOn()) t->apply(false, true, true);
    }
}

void ToggleGroup::onDestroy() {
    for (Toggle* t : toggles_)
        t->group_ = nullptr;
    toggles_.clear();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_) group_->remove(*this);
    group_ = group;
    if (!group_) return;
    group_->add(*this);
    if (on_) group_->turnedOn(*this);
}

void Toggle::start() {
    if (mark) mark->setActive(on_);
}

void Toggle::onDestroy() {
    setGroup(nullptr);
}

void Toggle::setIsOn(bool on) {
    apply(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

void Toggle::apply(bool on, bool notify, bool byGroup) {
    if (on == on_) return;
    // The group's one toggle that is on stays on unless the group allows none or another takes over.
    if (!on && !byGroup && group_ && !group_->allowSwitchOff) return;
    // Stored before the group and listeners run, so that they see the new state.
    on_ = on;
    if (mark) mark->setActive(on_);
    if (on_ && group_) group_->turnedOn(*this);
    if (notify) onValueChanged(on_);
}

void Toggle::onPointerClick(PointerEvent&) {
    if (isInteractable()) setIsOn(!on_);
}

} // namespace engine
