#pragma once

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "platform/memory_preferences.h"
#include "screens/ui_home.h"
#include "screens/ui_loading.h"
#include "screens/ui_top.h"
#include "services/analytics/analytics_sink.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The controller (its loading routine stopped), a fresh profile over memory, a set clock, recorded
// analytics, and the top bar, home and loading screens built on one canvas.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 screenSize{540, 960};

    void SetUp() override {
        foundation::LocalStore::bind(&prefs);
        analytics::setSink(&sink);
        GameUser::ResetForTests();
        clock.setLocal(platform::DateTime::of(2027, 1, 7, 12)); // a Thursday
        GameUser::ReadFromLocal();
        scene.addSystem(input);
        input.setScreen(screenSize);
        auto& canvasNode = scene.create("Canvas");
        canvas = &canvasNode.add<engine::Canvas>();
        canvas->resize(screenSize);

        for (const char* below : {"UITheme", "UIGame", "UIGameGuide", "UIQuoteGame"})
            scene.create(below, &canvasNode);
        auto& controlNode = scene.create("UIControl");
        controlNode.setActive(false);
        control = &controlNode.add<UIControl>();
        scene.routines().stopAll(controlNode); // the screens are driven by hand here
        UIControl::selfInstance = control;

        home = &UIHome::build(canvasNode);
        top = &UITop::build(canvasNode);
        loading = &UIloading::build(canvasNode);
        control->uIHome = home;
        control->uITop = top;
        control->uIloading = loading;
        sink.calls.clear();
    }
    void TearDown() override {
        UIControl::selfInstance = nullptr;
        analytics::setSink(nullptr);
        foundation::LocalStore::bind(nullptr);
        GameUser::ResetForTests();
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            scene.step(1.0f / 60);
    }
    void resize(glm::ivec2 size) {
        canvas->resize(size);
        input.setScreen(size);
    }
    // Paints the scene as it stands into a PNG of the canvas's size; gives its path, or "" when it failed.
    std::string shoot(const std::string& name, glm::ivec2 size) {
        engine::Window window({name, size, true, false});
        window.renderer().textures().setRoot(LETTERWING_BUILD_DATA_DIR);
        engine::Painter painter(scene, window.renderer());
        painter.paint();
        const std::string file = ::testing::TempDir() + name + ".png";
        return window.renderer().savePng(file) ? file : "";
    }
    int count(std::string_view name) const {
        return static_cast<int>(std::count_if(sink.calls.begin(), sink.calls.end(),
                                              [&](const auto& c) { return c.name == name; }));
    }
    GameUser& user() { return GameUser::Instance(); }

    // The dialogs on the canvas that are open now, by their roots' names.
    std::vector<std::string> openDialogs() const {
        std::vector<std::string> names;
        for (const auto& child : canvas->node().children()) {
            const auto* dialog = child->get<VelmorGame::UIDialog>();
            const bool own = dialog == home || dialog == top || dialog == loading; // the fixture's screens
            if (dialog && !own && dialog->GetDialogActiveSelf()) names.push_back(child->name());
        }
        return names;
    }
    // From here on, `opened` lists the dialogs that open.
    void watchDialogs() { openBefore = openDialogs(); }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const std::string& name : openDialogs())
            if (std::find(openBefore.begin(), openBefore.end(), name) == openBefore.end())
                names.push_back(name);
        return names;
    }

    platform::MemoryPreferences prefs;
    analytics::RecordingSink sink;
    platform::ManualClock clock;
    platform::ScopedClock scopedClock{clock};
    engine::Scene scene;
    engine::Input input{scene};
    engine::Canvas* canvas = nullptr;
    UIControl* control = nullptr;
    UIHome* home = nullptr;
    UITop* top = nullptr;
    UIloading* loading = nullptr;
    std::vector<std::string> openBefore;
};
