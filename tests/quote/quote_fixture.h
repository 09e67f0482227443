#pragma once

#include "board/board_pieces.h"
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "foundation/app/ui_control.h"
#include "quote/quote_level_data.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace quote_test {

// The shipped quote levels, read as at start-up.
inline void ReadShipped(engine::Scene& scene, engine::Node& owner, QuoteLevelStore& store) {
    scene.routines().start(owner, QuoteLevelStore::DoReadLevelData(
                                      &store, QuoteLevelStore::FolderLoader(LETTERWING_BUILD_DATA_DIR)));
    for (int i = 0; i < 30 && !store.readDone; ++i)
        scene.step(1.0f / 60);
    ASSERT_TRUE(store.readDone);
}

// The controller as the quote screens reach it, its loading stopped, sharing `letters` as the board's
// letter pool. Clear `UIControl::selfInstance` when the test ends.
inline UIControl& PlaceControl(engine::Scene& scene, engine::Node& letters) {
    engine::Node& node = scene.create("UIControl");
    node.setActive(false);
    UIControl& control = node.add<UIControl>();
    scene.routines().stopAll(node);
    UIControl::selfInstance = &control;
    control.letterPool = letters.handle();
    control.gameLetter = board::kLetterTemplate;
    return control;
}

// Draws one frame offscreen and writes it as a PNG to look at.
inline void Shoot(engine::Scene& scene, glm::ivec2 size, const std::string& name) {
    engine::Window window({"quote", size, true, false});
    engine::Painter painter(scene, window.renderer());
    scene.step(1.0f / 60);
    painter.paint();
    const std::string file = ::testing::TempDir() + name;
    ASSERT_TRUE(window.renderer().savePng(file));
    std::printf("screenshot: %s\n", file.c_str());
}

} // namespace quote_test
