/*
 * Runs the UI action queue against real scene dialogs under a clock the test controls. Actions are
 * appended, RunQueue starts them, and each frame steps the scene first and the queue second until
 * the completion callback fires and the queue resets. The manager is one shared instance, so the
 * fixture clears it before and after each test.
 */
#include "engine/core/scene.h"
#include "foundation/ui_action.h"
#include "foundation/ui_dialog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Type = UIAction::ActionType;

class Tracked : public VelmorGame::UIDialog {
public:
    std::vector<std::string>* log = nullptr;
    // The log pointer must be set before either hook can run; dialog() does so before it sets the
    // node's active state.
    void AfterShow() override { log->push_back(node().name() + " shown"); }
    void AfterClose() override { log->push_back(node().name() + " closed"); }
};

class ActionQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager().ResetQueue();
        UIActionManager::frameClock = [this] { return now; };
    }
    void TearDown() override {
        manager().ResetQueue();
        // The clock reads now from this fixture, so it is removed before the fixture goes away.
        UIActionManager::frameClock = nullptr;
    }
    static UIActionManager& manager() { return *UIActionManager::Instance(); }

    Tracked& dialog(const char* name, bool on) {
        auto& node = scene.create(name);
        auto& d = node.add<Tracked>();
        d.log = &log;
        node.setActive(on);
        return d;
    }
    // A frame: the dialogs' late steps, then the queue's.
    void frame(double seconds = 1 / 60.0) {
        scene.step(static_cast<float>(seconds));
        // The clock moves on before Step, so the queue sees the time at the end of this frame.
        now += seconds;
        manager().Step();
    }
    void settle(int frames = 20) {
        for (int i = 0; i < frames; ++i)
            frame();
    }

    engine::Scene scene;
    std::vector<std::string> log;
    double now = 0;
    bool completed = false;
};

} // namespace

TEST_F(ActionQueueTest, ClosesThenOpensAndReportsTheEndOnce) {
    auto& a = dialog("A", true);
    auto& b = dialog("B", false);
    int ends = 0;
    // A starts on and B off, giving each action a real change to make; the log order then shows
    // the close finishing before the open.
    manager().AppendQueue(&a, Type::DIALOG_CLOSE, true).AppendQueue(&b, Type::DIALOG_OPEN, true);
    manager().OnQueueComplete([&] { ++ends; }).RunQueue();
    EXPECT_TRUE(manager().IsQueueRunning());
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"A closed", "B shown"}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(manager().IsQueueRunning());
    EXPECT_TRUE(manager().queue.empty());
}

TEST_F(ActionQueueTest, AWaitEndsAtTheFirstStepPastItsSeconds) {
    manager().AppendQueue(Type::WAIT_FOR_SECONDS, 0.5f).OnQueueComplete([&] { completed = true; }).RunQueue();
    frame(0.3);
    EXPECT_FALSE(completed);
    frame(0.1);
    EXPECT_FALSE(completed);
    // The clock has read 0.3 and 0.4 so far and now reaches 0.5, which is enough for a wait
    // started at 0.
    frame(0.1);
    EXPECT_TRUE(completed);
}

TEST_F(ActionQueueTest, StepsThatCanNeverFinishCountAsDone) {
    auto& hidden = dialog("Hidden", false);
    auto& parentOff = scene.create("Off");
    auto& underOff = parentOff.addChild("Under").add<Tracked>();
    underOff.log = &log;
    parentOff.setActive(false);
    auto& controllerNode = scene.create("Status");
    auto& controller = controllerNode.add<UIStatusController>();
    // Two configs make 0 and 1 the only valid statuses, so the 5 queued below matches nothing.
    controller.statusConfigs.resize(2);

    manager()
        .AppendQueue(&hidden, Type::DIALOG_CLOSE, true)   // a hidden dialog gets no steps
        .AppendQueue(&underOff, Type::DIALOG_OPEN, true)  // nor one under a switched-off parent
        .AppendQueue(&controller, Type::STATUS_CHANGE, 5) // no such status
        .AppendQueue(Type::WAIT_FOR_SECONDS, 0.0f)
        .OnQueueComplete([&] { completed = true; })
        .RunQueue();
    settle();
    EXPECT_TRUE(completed);
    EXPECT_EQ(controller.currentStatus, 0);
}

TEST_F(ActionQueueTest, StepsAppendedByTheEndCallbackAreDroppedByTheReset) {
    auto& b = dialog("B", false);
    manager().AppendQueue(Type::WAIT_FOR_SECONDS, 0.0f).OnQueueComplete([&] {
        // The callback runs before the queue is reset, so this new step is thrown away with the
        // finished ones.
        manager().AppendQueue(&b, Type::DIALOG_OPEN, true).RunQueue();
    });
    manager().RunQueue();
    settle();
    EXPECT_TRUE(manager().queue.empty());
    EXPECT_FALSE(manager().IsQueueRunning());
}

TEST_F(ActionQueueTest, StatusesOutsideTheConfigsChangeNothing) {
    auto& n = scene.create("Status");
    auto& shown = scene.create("Shown");
    shown.setActive(false);
    auto& c = n.add<UIStatusController>();
    c.statusConfigs.resize(2);
    c.statusConfigs[1].objShow = {shown.handle()};
    // 2 is one past the last index and -1 lies below the first; both must leave status 0.
    for (int bad : {2, -1}) {
        c.SetStatus(bad);
        EXPECT_EQ(c.currentStatus, 0);
    }
    c.SetStatus(1);
    EXPECT_EQ(c.currentStatus, 1);
    EXPECT_TRUE(shown.activeSelf());
}

TEST_F(ActionQueueTest, AButtonWithNothingToMoveOnlyRaisesItsClick) {
    auto& n = scene.create("Button");
    auto& button = n.add<UIActiveButton>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    button.Press();
    EXPECT_EQ(clicks, 1);
    // An empty button gives the queue no work, so a press must not start it.
    EXPECT_FALSE(manager().IsQueueRunning());
}
