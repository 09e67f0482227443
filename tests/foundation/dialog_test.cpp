/*
 * Follows the game and SDK dialogs through opening and closing by logging hooks and callbacks in
 * order. The game dialog runs its "before" steps inside Show or Close and its "after" steps on a
 * later scene step, once a timeline has played if there is one; the SDK dialog does both inside
 * the call. make() builds a hidden, wired dialog, frame() advances the scene by a sixtieth of a
 * second, and the shared log is compared whole, so a missing, repeated or misplaced hook shows up.
 */
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "foundation/sdk/sdk_dialog.h"
#include "foundation/ui_dialog.h"
#include "look/dialog_timelines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Records hooks and callbacks, and whether the object was on at each.
template <class Base> class Recording : public Base {
public:
    Log* log = nullptr;
    // The sign tells whether the node was on at that moment: "AfterClose-" means it had been
    // switched off before the hook ran. The this-> is needed because node() comes from a base that
    // depends on the template parameter.
    void note(const std::string& what) { log->push_back(what + (this->node().activeSelf() ? "+" : "-")); }
    void BeforeShow() override { note("BeforeShow"); }
    void AfterShow() override { note("AfterShow"); }
    void BeforeClose() override { note("BeforeClose"); }
    void AfterClose() override { note("AfterClose"); }
    void wire() {
        this->beforeShowCallback = [this] { note("beforeShowCb"); };
        this->afterShowCallback = [this] { note("afterShowCb"); };
        this->beforeCloseCallback = [this] { note("beforeCloseCb"); };
        this->afterCloseCallback = [this] { note("afterCloseCb"); };
    }
};

using GameDialog = Recording<VelmorGame::UIDialog>;
using SdkDialog = Recording<VelmorSDK::UIDialog>;

class DialogTest : public ::testing::Test {
protected:
    template <class D> D& make(const char* name) {
        auto& node = scene.create(name);
        // Off before the dialog is added, so it starts hidden and the log pointer is set before a
        // hook can use it.
        node.setActive(false);
        auto& d = node.template add<D>();
        d.log = &log;
        d.wire();
        return d;
    }
    void frame() { scene.step(1 / 60.0f); }

    engine::Scene scene;
    Log log;
};

} // namespace

TEST_F(DialogTest, ShowWithoutAnimationFinishesAtTheNextLateStep) {
    auto& d = make<GameDialog>("D");
    d.Show(false);
    EXPECT_TRUE(d.GetDialogActiveSelf());
    EXPECT_EQ(log, (Log{"beforeShowCb+", "BeforeShow+"}));
    frame();
    EXPECT_EQ(log, (Log{"beforeShowCb+", "BeforeShow+", "AfterShow+", "afterShowCb+"}));
    EXPECT_EQ(d.state(), VelmorGame::UIDialog::ReadyState::IDLE);
}

TEST_F(DialogTest, CloseRunsItsHooksAndSwitchesOffBeforeAfterClose) {
    auto& d = make<GameDialog>("D");
    // Asking for animation without an animator still finishes on the next step, as the close below
    // does.
    d.Show(true);
    frame();
    log.clear();
    d.Close(true);
    EXPECT_EQ(log, (Log{"beforeCloseCb+", "BeforeClose+"}));
    frame();
    EXPECT_EQ(log, (Log{"beforeCloseCb+", "BeforeClose+", "AfterClose-", "afterCloseCb-"}));
    EXPECT_FALSE(d.GetDialogActiveSelf());
}

TEST_F(DialogTest, ARepeatedShowRunsTheWholeOpenAgain) {
    auto& d = make<GameDialog>("D");
    d.Show(false);
    frame();
    // Show on a dialog that is already open is not ignored; hooks and callbacks all run a second
    // time.
    d.Show(false);
    frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "BeforeShow+"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "afterShowCb+"), 2);
}

TEST_F(DialogTest, CloseOnAHiddenDialogWaitsUntilItIsOnAgain) {
    auto& d = make<GameDialog>("D");
    // The "before" hooks run at once, but the scene does not step a node that is off, so the close
    // stays at its starting state.
    d.Close(false);
    frame();
    EXPECT_EQ(log, (Log{"beforeCloseCb-", "BeforeClose-"}));
    EXPECT_EQ(d.state(), VelmorGame::UIDialog::ReadyState::CLOSE_ANIM_START);
}

TEST_F(DialogTest, ACloseFromBeforeShowDoesNotStopTheOpen) {
    auto& d = make<GameDialog>("D");
    // Replaces the wired callback, so "beforeShowCb" is missing from the log. The close runs its
    // "before" hooks nested inside Show, which then carries on and takes over the state; the
    // close's "after" hooks therefore do not run.
    d.beforeShowCallback = [&d] { d.Close(false); };
    d.Show(false);
    frame();
    EXPECT_TRUE(d.GetDialogActiveSelf());
    EXPECT_EQ(log, (Log{"beforeCloseCb+", "BeforeClose+", "BeforeShow+", "AfterShow+", "afterShowCb+"}));
}

TEST_F(DialogTest, SdkDialogCompletesInsideTheCallAndSwitchesOnJustBeforeAfterShow) {
    auto& d = make<SdkDialog>("S");
    d.Show();
    // The "before" hooks see the node off here, unlike the game dialog, which is switched on ahead
    // of them.
    EXPECT_EQ(log, (Log{"beforeShowCb-", "BeforeShow-", "AfterShow+", "afterShowCb+"}));
    log.clear();
    d.Close();
    EXPECT_EQ(log, (Log{"beforeCloseCb+", "BeforeClose+", "AfterClose-", "afterCloseCb-"}));
    EXPECT_EQ(d.state(), VelmorSDK::UIDialog::ReadyState::IDLE);
}

TEST_F(DialogTest, CreateBuildsTheTemplateNamedAfterTheClass) {
    // The template is looked up by class name under Prefabs/. Its scale of 2 is there to show that
    // Create resets the root to 1, and a name that is not registered throws.
    scene.registerTemplate("Prefabs/UIDialog", [](engine::Node& parent) -> engine::Node& {
        auto& n = parent.addChild("UIDialog");
        n.localScale = {2, 2, 2};
        n.add<VelmorSDK::UIDialog>();
        return n;
    });
    auto& parent = scene.create("Parent");
    auto& made = VelmorSDK::UIDialog::Create<VelmorSDK::UIDialog>(parent);
    EXPECT_EQ(made.node().parent(), &parent);
    EXPECT_EQ(made.node().localScale, glm::vec3(1, 1, 1));
    EXPECT_THROW(VelmorSDK::UIDialog::Create<VelmorSDK::UIDialog>(parent, "Missing"), std::runtime_error);
}

TEST_F(DialogTest, AnimatedOpenAndCloseWaitForTheirTimelines) {
    auto& d = make<GameDialog>("D");
    d.node().addChild("Panel");
    d.anim = &look::addDialogTimelines(d.node(), "Panel");
    d.Show(true);
    frame(); // the open starts
    EXPECT_EQ(d.state(), VelmorGame::UIDialog::ReadyState::OPEN_ANIM_PLAYING);
    float elapsed = 0;
    // The limit of 2 seconds keeps an open that does not finish from looping for good.
    while (d.state() != VelmorGame::UIDialog::ReadyState::IDLE && elapsed < 2) {
        frame();
        elapsed += 1 / 60.0f;
    }
    // The tolerance of 0.05 s is three frames, enough for the steps that start and end the
    // timeline.
    EXPECT_NEAR(elapsed, look::kOpenSeconds, 0.05f);
    EXPECT_EQ(log.back(), "afterShowCb+");
    EXPECT_EQ(d.node().find("Panel")->localScale, glm::vec3(1, 1, 1));

    d.Close(true);
    frame();
    EXPECT_TRUE(d.GetDialogActiveSelf()); // on until the close has played
    // Thirty frames are half a second, time for the close to play out and switch the node off.
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FALSE(d.GetDialogActiveSelf());
    EXPECT_EQ(log.back(), "afterCloseCb-");
}

TEST_F(DialogTest, WithoutPlayAnimTheAnimatorStaysDisabled) {
    auto& d = make<GameDialog>("D");
    // The timelines get no panel name; the point is that Show(false) leaves the animator disabled
    // and still completes.
    d.anim = &look::addDialogTimelines(d.node(), "");
    d.Show(false);
    EXPECT_FALSE(d.anim->enabled());
    frame();
    EXPECT_EQ(log.back(), "afterShowCb+");
    EXPECT_FALSE(d.anim->enabled());
}

// Presses on a close button while the close plays neither restart it nor run its hooks again.
TEST_F(DialogTest, ACloseWhileClosingIsIgnored) {
    auto& d = make<GameDialog>("D");
    d.node().addChild("Panel");
    d.anim = &look::addDialogTimelines(d.node(), "Panel");
    d.Show(false);
    frame();
    log.clear();
    d.Close(true);
    // Close is called again ahead of each frame. If a call restarted the timeline, the node would
    // still be on after 120 frames, and if it reran the hooks, the log would hold repeats.
    for (int i = 0; i < 120 && d.GetDialogActiveSelf(); ++i) {
        d.Close(true);
        frame();
    }
    EXPECT_FALSE(d.GetDialogActiveSelf()) << "the close never finished";
    EXPECT_EQ(log, (Log{"beforeCloseCb+", "BeforeClose+", "AfterClose-", "afterCloseCb-"}));
}
