#pragma once

#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"

// A controller whose start-up never runs, standing as the game's one controller for the test's length.
class StoppedControl {
public:
    explicit StoppedControl(engine::Scene& scene) {
        engine::Node& node = scene.create("UIControl");
        node.setActive(false);
        control_ = &node.add<UIControl>();
        scene.routines().stopAll(node);
        UIControl::selfInstance = control_;
    }
    ~StoppedControl() {
        if (UIControl::selfInstance == control_) UIControl::selfInstance = nullptr;
    }
    StoppedControl(const StoppedControl&) = delete;
    StoppedControl& operator=(const StoppedControl&) = delete;

    UIControl& operator*() const { return *control_; }
    UIControl* operator->() const { return control_; }

private:
    UIControl* control_;
};
