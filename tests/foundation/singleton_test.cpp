/*
 * Exercises lazy creation, lookup and loss of singleton managers, with and without a scene bound.
 * The first Instance call either adopts a component already placed in the scene or makes one on
 * its own named object; later calls return the same pointer. Once that instance is destroyed,
 * reads give null for the rest of that run. The fixture binds a scene and captures the log for the
 * tests that need them.
 */
#include "bound_scene.h"
#include "engine/render/log_capture.h"
#include "foundation/singleton.h"

#include <gtest/gtest.h>

namespace singleton_test {

struct Manager : Singleton<Manager> {
    int wakes = 0;
};
// Derives from the second Singleton template, so its static state is separate from that of
// Manager.
struct SdkManager : VelmorSDK::Singleton<SdkManager> {};

// Reads its own Instance and another manager's while waking.
struct Waker : Singleton<Waker> {
    void awake() override {
        self = Instance();
        other = Manager::Instance();
    }
    Waker* self = nullptr;
    Manager* other = nullptr;
};

struct Placed : Singleton<Placed> {};

struct Ticker : Singleton<Ticker> {
    void update(float) override { ++updates; }
    int updates = 0;
};

TEST(Singleton, MadeOnceAndGivenAgain) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(foundation::SingletonHost::current().objectName(*first), "(singleton) singleton_test.Manager");
}

TEST(Singleton, TheTwoBasesKeepTheirOwnStatics) {
    ASSERT_NE(SdkManager::Instance(), nullptr);
    SdkManager::Instance()->onDestroy();
    EXPECT_EQ(SdkManager::Instance(), nullptr) << "gone for the rest of the run";
    EXPECT_NE(Manager::Instance(), nullptr);
    // The loss is kept in static state that outlives this test, so it is cleared here.
    SdkManager::ResetForTests();
}

TEST(Singleton, AManagerMayReadInstancesWhileWaking) {
    Waker* waker = Waker::Instance();
    ASSERT_NE(waker, nullptr);
    // self was read inside awake, before the outer Instance call had returned, and still has to be
    // the same object.
    EXPECT_EQ(waker->self, waker);
    EXPECT_EQ(waker->other, Manager::Instance());
}

TEST(Singleton, TypeNamesJoinNamespacesWithPoints) {
    EXPECT_EQ(foundation::fullTypeName(typeid(VelmorSDK::Singleton<int>)), "VelmorSDK.Singleton<int>");
}

// Ending a bound scene destroys its managers; the next run may make them again.
TEST(Singleton, ManagersOfAnEndedSceneMayBeMadeAgain) {
    {
        BoundScene first;
        first.create("Placed").add<Placed>(); // never asked for
        ASSERT_NE(Manager::Instance(), nullptr);
    }
    // The first scene has ended and the second does not exist yet, but the manager can already be
    // made again.
    EXPECT_NE(Manager::Instance(), nullptr);
    BoundScene second;
    // Placed was destroyed without its Instance ever being read, which must not leave it marked as
    // gone.
    EXPECT_NE(Placed::Instance(), nullptr);
}

// Managers in a scene: each test binds a fresh scene, which forgets what the run found before.
class SceneSingletons : public ::testing::Test {
protected:
    SceneSingletons() {
        level_ = spdlog::get_level();
        // The creation messages are checked in the log, so info must be let through; the
        // destructor restores the process-wide level.
        spdlog::set_level(spdlog::level::info);
    }
    ~SceneSingletons() override { spdlog::set_level(level_); }
    // Counts direct children of the root only, skipping objects marked destroyed but still listed.
    int objectsNamed(std::string_view name) {
        int count = 0;
        for (const auto& child : scene.root().children())
            count += child->name() == name && !child->destroyed();
        return count;
    }

    BoundScene scene;
    LogCapture log;

private:
    spdlog::level::level_enum level_;
};

TEST_F(SceneSingletons, APlacedManagerIsUsedAndNothingIsMade) {
    auto& placed = scene.create("Managers").add<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    EXPECT_NE(log.text().find("[Singleton] Using instance already created: Managers"), std::string::npos);
    EXPECT_EQ(objectsNamed("(singleton) singleton_test.Manager"), 0);
}

TEST_F(SceneSingletons, WithoutOneAManagerIsMadeOnItsOwnObjectOnce) {
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->node().name(), "(singleton) singleton_test.Manager");
    EXPECT_NE(log.text().find("[Singleton] An instance of singleton_test.Manager is needed in the scene, so "
                              "'(singleton) singleton_test.Manager'"),
              std::string::npos);
    const auto logged = log.text().size();
    scene.step(0.1f);
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(log.text().size(), logged) << "later reads log nothing";
    EXPECT_EQ(objectsNamed("(singleton) singleton_test.Manager"), 1);
}

TEST_F(SceneSingletons, InactiveComponentsAreNotFound) {
    engine::Node& off = scene.create("Off");
    off.add<Manager>();
    off.setActive(false);
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    // The manager on the inactive node is passed over, so a new one is made elsewhere.
    EXPECT_NE(&made->node(), &off);
}

TEST_F(SceneSingletons, TwoPlacedManagersAreAnErrorAndTheFirstServes) {
    auto& first = scene.create("First").add<Manager>();
    scene.create("Second").add<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    const std::string once =
        "there should never be more than 1 singleton! Reopenning the scene might fix it.";
    const auto at = log.text().find(once);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(Manager::Instance(), &first);
    // Searching from one past the first hit proves that the second read did not log the error
    // again.
    EXPECT_EQ(log.text().find(once, at + 1), std::string::npos) << "logged once";
}

TEST_F(SceneSingletons, ADestroyedManagerIsGoneForTheRunAndOthersStay) {
    Manager* made = Manager::Instance();
    SdkManager* sdk = SdkManager::Instance();
    ASSERT_NE(made, nullptr);
    made->node().destroy();
    scene.step(0.1f);
    // Even a live manager placed afterwards does not bring Instance back, because the loss is
    // remembered for the run.
    scene.create("Late").add<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_NE(
        log.text().find("[Singleton] Instance 'singleton_test.Manager' already destroyed on application "
                        "quit. Won't create again - returning null."),
        std::string::npos);
    EXPECT_EQ(SdkManager::Instance(), sdk);
}

TEST_F(SceneSingletons, AManagerWakingInTheSceneMayReadInstances) {
    Waker* waker = Waker::Instance();
    ASSERT_NE(waker, nullptr);
    EXPECT_EQ(waker->self, waker);
    EXPECT_EQ(waker->other, Manager::Instance());
    EXPECT_EQ(objectsNamed("(singleton) singleton_test.Waker"), 1);
}

TEST_F(SceneSingletons, AManagerInTheSceneRunsWithTheFrame) {
    Ticker* ticker = Ticker::Instance();
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_EQ(ticker->updates, 2);
}

} // namespace singleton_test
