/*
 * Sends a back key through the engine's input and checks which screens and float dialogs close.
 * The input is registered as a scene system, so a key is acted on when the scene steps; back()
 * therefore presses once and steps twice.
 */
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "foundation/app/ui_control.h"
#include "foundation/message_bus.h"
#include "foundation/ui_dialog.h"
#include "screens/ui_net.h"

#include <gtest/gtest.h>

// The back key reaches the controller's update and the float dialogs through the engine's input.
class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override { scene.addSystem(input); }
    // The input is declared after the scene and is destroyed first, so the scene must let go of it
    // here.
    void TearDown() override { scene.removeSystem(input); }
    void back() {
        input.key(engine::InputKey::Back);
        scene.step(1 / 60.0f);
        scene.step(1 / 60.0f); // the close's late step
    }
    engine::Scene scene;
    engine::Input input{scene};
};

TEST_F(BackKeyTest, TheControllerClosesTheTopScreen) {
    auto& node = scene.create("Controller");
    // Kept off until its net and stack are filled in, so the control is not active half wired.
    node.setActive(false);
    auto& control = node.add<UIControl>();
    auto& net = scene.create("UINet").add<UINet>();
    net.Show(false);
    control.uINet = &net;
    control.UIStack = {"UINet"};
    node.setActive(true);
    UIControl::selfInstance = nullptr;
    EXPECT_TRUE(net.GetDialogActiveSelf());
    back();
    EXPECT_FALSE(net.GetDialogActiveSelf());
}

TEST_F(BackKeyTest, AFloatDialogClosesOnBackUnlessItIsKeptAndAnnouncesItself) {
    int shows = 0, hides = 0;
    auto& bus = VelmorGame::PubSub::bus();
    auto s = bus.AddListener<>("float_dialog_show", [&] { ++shows; });
    auto h = bus.AddListener<>("float_dialog_hide", [&] { ++hides; });
    auto& kept = scene.create("Kept").add<VelmorGame::UIFloatDialog>();
    kept.escape = false;
    auto& floating = scene.create("Float").add<VelmorGame::UIFloatDialog>();
    kept.Show(false);
    floating.Show(false);
    back();
    EXPECT_TRUE(kept.GetDialogActiveSelf());
    EXPECT_FALSE(floating.GetDialogActiveSelf());
    // Both dialogs announce their opening, but the kept one ignores the key, leaving one hide.
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 1);
    // The bus outlives this test and the listeners refer to its local counters, so they must be
    // removed before it returns.
    bus.RemoveListener<>("float_dialog_show", s);
    bus.RemoveListener<>("float_dialog_hide", h);
}
