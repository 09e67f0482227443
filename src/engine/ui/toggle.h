#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

#include <vector>

namespace engine {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false, one always is once any has been.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    bool anyOn() const;
    Toggle* activeToggle() const;
    void onDestroy() override;

private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    void turnedOn(Toggle& toggle);
    std::vector<Toggle*> toggles_;
};

// An on/off widget; a click flips it. Its mark node is shown while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Node* mark = nullptr;
    Signal<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }

    void start() override;
    void onDestroy() override;
    void onPointerClick(PointerEvent& event) override;

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify, bool byGroup = false);
    bool on_ = false;
    ToggleGroup* group_ = nullptr;
};

} // namespace engine
