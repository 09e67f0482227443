#pragma once

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/profile_fixture.h"
#include "meta/reward_flight.h"

#include <functional>
#include <vector>

// A fresh profile and a scene with a canvas to build dialogs on; coin flights are held until landed.
class GiftTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        canvas = &scene.create("Canvas");
        canvas->add<engine::Canvas>().resize({540, 960});
        reward_flight::fly = [this](reward_flight::Kind kind, engine::Node&, std::function<void()> landed) {
            flights.push_back(kind);
            pending.push_back(std::move(landed));
        };
    }
    void TearDown() override {
        reward_flight::fly = nullptr;
        ProfileTest::TearDown();
    }
    void frames(int n = 40) {
        for (int i = 0; i < n; ++i)
            scene.step(1 / 60.0f);
    }
    void land() {
        auto landing = std::move(pending);
        pending.clear();
        for (auto& done : landing)
            done();
        frames();
    }
    int attributed(std::string_view name) const {
        return static_cast<int>(std::count_if(sink.calls.begin(), sink.calls.end(), [&](const auto& c) {
            return c.name == name && c.service == analytics::Service::Attribution;
        }));
    }

    engine::Scene scene;
    engine::Node* canvas = nullptr;
    std::vector<reward_flight::Kind> flights;
    std::vector<std::function<void()>> pending;
};
