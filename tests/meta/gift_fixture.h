#pragma once

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/profile_fixture.h"
#include "screens/coin_flight_fixture.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_top.h"

#include <algorithm>

// A fresh profile, the controller (its start-up stopped) and a main canvas to build dialogs on, with the
// top bar and the reward-flight overlay whose coin bursts close the gift dialogs.
class GiftTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        canvas = &scene.create("Canvas");
        canvas->add<engine::Canvas>().resize({540, 960});
        engine::Node& controlNode = scene.create("UIControl");
        controlNode.setActive(false);
        control = &controlNode.add<UIControl>();
        scene.routines().stopAll(controlNode);
        UIControl::selfInstance = control;
        control->uiCanvas = &canvas->add<engine::CanvasGroup>();
        top = &UITop::build(*canvas);
        control->uITop = top;
        overlay = &installCoinFlights(scene, *canvas, *control, *top);
    }
    void TearDown() override {
        UIControl::selfInstance = nullptr;
        ProfileTest::TearDown();
    }
    void frames(int n = 40) {
        for (int i = 0; i < n; ++i)
            scene.step(1 / 60.0f);
    }
    // Lets a coin burst that is under way land, counting it, and the dialog it closes finish closing.
    void land() {
        if (overlay->bursting()) ++bursts;
        for (int i = 0; i < 300 && overlay->bursting(); ++i)
            scene.step(1 / 60.0f);
        frames();
    }
    int attributed(std::string_view name) const {
        return static_cast<int>(std::count_if(sink.calls.begin(), sink.calls.end(), [&](const auto& c) {
            return c.name == name && c.service == analytics::Service::Attribution;
        }));
    }

    engine::Scene scene;
    engine::Node* canvas = nullptr;
    UIControl* control = nullptr;
    UITop* top = nullptr;
    UICoinEff* overlay = nullptr;
    int bursts = 0; // coin bursts that flew and landed
};
