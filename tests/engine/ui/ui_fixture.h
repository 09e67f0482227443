#pragma once

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

// A scene with one canvas on a 540x960 screen and the input system, without a window.
class UiFixture : public ::testing::Test {
protected:
    static constexpr glm::ivec2 screenSize{540, 960};

    UiFixture() {
        scene.addSystem(input);
        input.setScreen(screenSize);
        canvas = &addCanvas("Canvas", engine::CanvasOrder::Main);
    }

    engine::Canvas& addCanvas(std::string name, int order) {
        engine::Node& node = scene.create(std::move(name));
        auto& c = node.add<engine::Canvas>();
        c.sortOrder = order;
        c.resize(screenSize);
        return c;
    }

    // A node centred at `at` (canvas units from the canvas centre) with a plain image as its graphic.
    engine::Node& box(engine::Node& parent, std::string name, glm::vec2 at, glm::vec2 size) {
        engine::Node& node = scene.create(std::move(name), &parent);
        node.rect.anchoredPosition = at;
        node.rect.sizeDelta = size;
        node.add<engine::Image>();
        return node;
    }

    glm::vec2 centre(const engine::Node& node) { return engine::Canvas::of(node)->screenCenterOf(node); }
    void frame(float seconds = 1.0f / 60) { scene.step(seconds); }
    void tap(glm::vec2 at) {
        input.pointerDown(at);
        input.pointerUp(at);
        frame();
    }
    void drag(glm::vec2 from, glm::vec2 to, int steps, float seconds = 1.0f / 60) {
        input.pointerDown(from);
        frame(seconds);
        for (int i = 1; i <= steps; ++i) {
            input.pointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            frame(seconds);
        }
        input.pointerUp(to);
        frame(seconds);
    }

    engine::Scene scene;
    engine::Input input{scene};
    engine::Canvas* canvas = nullptr;
};
