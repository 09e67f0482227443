/*
 * Exercises the message bus: listeners are added under a name with a signature, and a broadcast
 * calls them in order if its arguments fit. The tests cover which argument types fit, what raises,
 * how a name's entry comes and goes, and changes made while a broadcast runs. Most use a bus of
 * their own; the later ones touch the two process-wide buses, where listeners outlast a test
 * unless a scene's helper or a removal clears them.
 */
#include "engine/core/scene.h"
#include "foundation/message_bus.h"

#include <gtest/gtest.h>

namespace {

using foundation::MessageBus;

struct AdBase {
    virtual ~AdBase() = default;
};
struct AdMob : AdBase {};
enum class AdEvent { Loaded, Closed };

TEST(Bus, BroadcastsReachListenersInOrderAndSilentNamesDoNothing) {
    MessageBus bus;
    std::string log;
    bus.AddListener<>("e", [&] { log += "a"; });
    bus.AddListener<>("e", [&] { log += "b"; });
    bus.Broadcast("e");
    // A name without an entry has no signature to compare with, so broadcasting it is quiet rather
    // than an error.
    bus.Broadcast("nobody");
    EXPECT_EQ(log, "ab");
}

TEST(Bus, TextLiteralsAndDerivedPointersMatchTheirListeners) {
    MessageBus bus;
    std::string order;
    bus.AddListener<const std::string&>("purchase_success", std::function<void(const std::string&)>{
                                                                [&](const std::string& id) { order = id; }});
    // The literal is a character array, not a std::string; the bus has to convert it to match the
    // listener's parameter. The string_view below takes the same route.
    bus.Broadcast("purchase_success", "GPA.1");
    EXPECT_EQ(order, "GPA.1");
    bus.Broadcast("purchase_success", std::string_view{"GPA.2"});
    EXPECT_EQ(order, "GPA.2");

    AdMob ad;
    const AdBase* got = nullptr;
    AdEvent event{};
    bus.AddListener<AdBase*, AdEvent>("MESSAGE_ADSDK_EVENT",
                                      std::function<void(AdBase*, AdEvent)>{[&](AdBase* a, AdEvent e) {
                                          got = a;
                                          event = e;
                                      }});
    // The argument is an AdMob*, while the listener was added for AdBase*. Derived to base is
    // accepted; the test below shows that base to derived is not.
    bus.Broadcast("MESSAGE_ADSDK_EVENT", &ad, AdEvent::Closed);
    EXPECT_EQ(got, &ad);
    EXPECT_EQ(event, AdEvent::Closed);
    // A bare nullptr has no pointee type, yet must fit a pointer parameter. got held &ad before
    // this, so finding it null proves that the listener ran.
    bus.Broadcast("MESSAGE_ADSDK_EVENT", nullptr, AdEvent::Loaded);
    EXPECT_EQ(got, nullptr);
}

TEST(Bus, RealSignatureMismatchesRaise) {
    MessageBus bus;
    int calls = 0;
    bus.AddListener<>("e", std::function<void()>{[&] { ++calls; }});
    try {
        // The first listener fixes the signature for the name, so adding one with other parameters
        // raises, and the message names both types.
        bus.AddListener<int>("e", std::function<void(int)>{[](int) {}});
        FAIL() << "no exception";
    } catch (const MessageBus::ListenerException& e) {
        EXPECT_NE(
            std::string{e.what()}.find("Current listeners have type Callback and listener being added has "
                                       "type Callback<int>"),
            std::string::npos)
            << e.what();
    }
    EXPECT_THROW(bus.Broadcast("e", 1), MessageBus::BroadcastException);
    bus.AddListener<std::string>("t", std::function<void(std::string)>{[](std::string) {}});
    // An int does not turn into a string, though a literal does.
    EXPECT_THROW(bus.Broadcast("t", 5), MessageBus::BroadcastException);
    int other = 0;
    bus.AddListener<AdMob*>("p", std::function<void(AdMob*)>{[](AdMob*) {}});
    EXPECT_THROW(bus.Broadcast("p", &other), MessageBus::BroadcastException);
    AdBase base;
    EXPECT_THROW(bus.Broadcast("p", &base), MessageBus::BroadcastException) << "a base is not a derived";
    // The refused add and broadcast must leave the first listener in place and uncalled, so this
    // valid call brings the count to exactly 1.
    bus.Broadcast("e");
    EXPECT_EQ(calls, 1);
}

TEST(Bus, ListenersChangedDuringABroadcastCountFromTheNext) {
    MessageBus bus;
    int first = 0, added = 0;
    // Declared before the add because the lambda reads the id by reference when it runs, by which
    // time the assignment has been made.
    MessageBus::ListenerId self = 0;
    self = bus.AddListener<>("e", std::function<void()>{[&] {
                                 ++first;
                                 bus.RemoveListener<>("e", self);
                                 bus.AddListener<>("e", std::function<void()>{[&] { ++added; }});
                             }});
    bus.AddListener<>("e", std::function<void()>{[&] { ++added; }});
    // This round works on the listeners present at its start: the first one, which removes itself
    // and adds another, and the second, which raises added to 1.
    bus.Broadcast("e");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1) << "only the listener that was there at the start";
    bus.Broadcast("e");
    EXPECT_EQ(first, 1);
    // The second round runs the older counter and the one added during the first: 1 + 2 = 3.
    EXPECT_EQ(added, 3);
}

TEST(Bus, RemovingTheLastListenerDropsTheName) {
    MessageBus bus;
    auto id = bus.AddListener<int>("e", std::function<void(int)>{[](int) {}});
    // Removing from an unknown name does nothing, whatever the id. A known name with the wrong
    // signature raises even though the id is valid, and the listener stays.
    bus.RemoveListener<int>("none", 99);
    EXPECT_THROW(bus.RemoveListener<>("e", id), MessageBus::ListenerException);
    bus.RemoveListener<int>("e", id);
    EXPECT_FALSE(bus.HasListeners("e"));
    // Once the name is gone its int signature is gone too, so text can be sent without an
    // exception.
    bus.Broadcast("e", "anything");
}

TEST(Bus, TheChecksCanBeCalledOnTheirOwn) {
    MessageBus bus;
    const auto none = MessageBus::SignatureOf<>();
    EXPECT_FALSE(bus.OnListenerRemoving("e", none)) << "no entry: nothing to check";
    // Leaves an entry whose chain is still null. HasListeners reports the entry, not the presence
    // of a callable listener, and the removal check then raises on that null chain.
    bus.OnListenerAdding("e", none);
    EXPECT_TRUE(bus.HasListeners("e")) << "adding makes the entry first";
    try {
        bus.OnListenerRemoving("e", none);
        FAIL() << "no exception";
    } catch (const MessageBus::ListenerException& e) {
        EXPECT_STREQ(e.what(),
                     "Attempting to remove listener with for event type \"e\" but current listener is "
                     "null.");
    }
    // Drops an entry only when its chain is empty, which is why "e" disappears here while "n"
    // further down stays.
    bus.OnListenerRemoved("e");
    EXPECT_FALSE(bus.HasListeners("e"));

    bus.AddListener<int>("n", std::function<void(int)>{[](int) {}});
    EXPECT_THROW(bus.OnListenerAdding("n", MessageBus::SignatureOf<std::string>()),
                 MessageBus::ListenerException);
    EXPECT_TRUE(bus.OnListenerRemoving("n", MessageBus::SignatureOf<int>()));
    bus.OnListenerRemoved("n");
    EXPECT_TRUE(bus.HasListeners("n")) << "its chain is not empty";
    EXPECT_STREQ(MessageBus::CreateBroadcastSignatureException("n").what(),
                 "Broadcasting message \"n\" but listeners have a different signature than the broadcaster.");
}

TEST(Bus, AThrowingListenerStopsTheOnesAfterIt) {
    MessageBus bus;
    std::string log;
    bus.AddListener<>("e", std::function<void()>{[&] { log += "a"; }});
    bus.AddListener<>("e", std::function<void()>{[] { throw std::runtime_error("boom"); }});
    bus.AddListener<>("e", std::function<void()>{[&] { log += "c"; }});
    // The exception leaves Broadcast itself; "a" has already run and "c" is not reached.
    EXPECT_THROW(bus.Broadcast("e"), std::runtime_error);
    EXPECT_EQ(log, "a");
}

TEST(Bus, CleanupKeepsOnlyPermanentNamesAndTheTwoBusesAreSeparate) {
    MessageBus bus;
    bus.AddListener<>("keep", std::function<void()>{[] {}});
    bus.AddListener<>("drop", std::function<void()>{[] {}});
    // The mark belongs to the name, so Cleanup keeps whatever listeners are under it.
    bus.MarkAsPermanent("keep");
    bus.Cleanup();
    EXPECT_TRUE(bus.HasListeners("keep"));
    EXPECT_FALSE(bus.HasListeners("drop"));
    EXPECT_NE(bus.PrintEventTable().find("\t\t\tkeep\t\tCallback\n"), std::string::npos);

    VelmorGame::PubSub::bus().AddListener<>("only_game", std::function<void()>{[] {}});
    EXPECT_FALSE(VelmorSDK::PubSub::bus().HasListeners("only_game"));
}

TEST(Bus, TheHelperObjectClearsItsBusWhenTheSceneEnds) {
    auto& bus = VelmorGame::PubSub::bus();
    {
        // The inner block ends the scene before the last checks, since it is the scene's
        // destruction that makes the helper clear the bus and reset its static pointer.
        engine::Scene scene;
        VelmorGame::PubSub::PlaceHelper(scene);
        ASSERT_NE(VelmorGame::PubSub::messengerHelper, nullptr);
        EXPECT_EQ(VelmorGame::PubSub::messengerHelper->node().name(), "MessengerHelper");
        bus.AddListener<>("helper_test", std::function<void()>{[] {}});
        scene.step(0.1f);
        EXPECT_TRUE(bus.HasListeners("helper_test")) << "only the end of the scene clears";
        EXPECT_EQ(VelmorSDK::PubSub::messengerHelper, nullptr) << "each bus has its own helper";
    }
    EXPECT_FALSE(bus.HasListeners("helper_test"));
    EXPECT_EQ(VelmorGame::PubSub::messengerHelper, nullptr);
}

} // namespace
