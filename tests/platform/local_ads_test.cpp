/*
 * Drives the local ad network and consent form through the interface as a player would, pressing
 * the buttons they draw on the test canvas. Requests are answered through MainQueue, so each test
 * calls step(), which runs the queue and then one interface frame, before checking the events
 * heard or the nodes on screen.
 */
#include "engine/ui/ui_fixture.h"
#include "platform/local/ads_consent.h"
#include "platform/local/ads_network.h"
#include "platform/main_queue.h"
#include "platform/memory_preferences.h"

using platform::AdNetwork;
using Event = AdNetwork::Event;
using Format = AdNetwork::Format;

namespace {
class LocalAdsTest : public UiFixture {
protected:
    // Can use canvas because the UiFixture base is fully constructed before this member.
    platform::LocalAdNetwork network{"Mediation", canvas->node()};
    std::vector<Event> heard;

    LocalAdsTest() {
        platform::MainQueue::clear();
        network.setListener([this](const AdNetwork::Notice& n) { heard.push_back(n.event); });
    }
    // This body runs before network is destroyed, so no queued work is left that could reach it
    // afterwards.
    ~LocalAdsTest() override { platform::MainQueue::clear(); }
    // The queue runs before the frame, so an ad opened by queued work already gets a frame in the
    // same step.
    void step(int frames = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) {
            platform::MainQueue::runPending();
            frame(seconds);
        }
    }
    // Finds the node by its path under the canvas, taps its centre and runs one step so that the
    // tap takes effect.
    void pressOn(const std::string& path) {
        engine::Node* node = canvas->node().find(path);
        ASSERT_NE(node, nullptr) << path;
        tap(centre(*node));
        step();
    }
};
} // namespace

TEST_F(LocalAdsTest, InterstitialIsDrawnAndClosesByItsOwnButton) {
    network.load(Format::Interstitial, "full", {});
    EXPECT_TRUE(heard.empty()) << "never inside the request";
    step();
    EXPECT_EQ(heard, std::vector<Event>{Event::Loaded});
    ASSERT_TRUE(network.ready(Format::Interstitial, "full"));
    network.show(Format::Interstitial, "full");
    step();
    EXPECT_TRUE(network.showing());
    pressOn("LocalInterstitial/Card/btnClose");
    step();
    EXPECT_FALSE(network.showing());
    EXPECT_EQ(heard, (std::vector<Event>{Event::Loaded, Event::Opened, Event::Impression, Event::Closed}));
    EXPECT_FALSE(network.ready(Format::Interstitial, "full")) << "a shown ad is used up";
}

TEST_F(LocalAdsTest, VideoPaysOnlyWhenWatchedToTheEnd) {
    // Both rounds use the same network, so the second also shows that a new video can be loaded
    // after one was closed early.
    for (bool watch : {false, true}) {
        heard.clear();
        network.load(Format::Rewarded, "video", {});
        step();
        network.show(Format::Rewarded, "video");
        step();
        // 240 frames of 1/60 second let 4 seconds pass, enough for the video to finish.
        if (watch) step(4 * 60);
        pressOn("LocalVideo/Card/btnClose");
        step();
        const bool rewarded = std::count(heard.begin(), heard.end(), Event::Reward) == 1 &&
                              std::count(heard.begin(), heard.end(), Event::Completed) == 1;
        EXPECT_EQ(rewarded, watch);
        EXPECT_EQ(heard.back(), Event::Closed);
    }
}

TEST_F(LocalAdsTest, BannerWaitsHiddenAndFailuresAreReported) {
    network.loadBanner("banner", AdNetwork::BannerPosition::Bottom, {});
    step();
    // Loading already creates the banner node, but it stays inactive until showBanner(true).
    engine::Node* banner = canvas->node().find("LocalBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeSelf());
    network.showBanner(true);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->rect.anchorMax.y, 0.0f); // along the bottom edge

    network.delivery().setFailing(true);
    heard.clear();
    network.load(Format::Interstitial, "full", {});
    // An empty placement name must also be answered with an event, not dropped silently.
    network.load(Format::Rewarded, "", {});
    step();
    EXPECT_EQ(heard, (std::vector<Event>{Event::FailedToLoad, Event::FailedToLoad}));
}

TEST_F(LocalAdsTest, ConsentFormAnswersOnceAndAgainAfterReset) {
    platform::MemoryPreferences prefs;
    // Holds the answer callback of the form, so the test decides when the player replies.
    std::function<void(bool)> form; // the form on screen, answered as the player would
    int shown = 0;
    platform::LocalConsent consent(prefs, [&](std::function<void(bool)> answer) {
        ++shown;
        form = std::move(answer);
    });
    int answered = 0;
    consent.loadAndShowIfRequired([&](platform::ServiceResult) { ++answered; });
    step();
    ASSERT_TRUE(consent.showing());
    EXPECT_FALSE(consent.canRequestAds());
    // Empties form before calling the answer, so one form cannot be answered twice and a form
    // opened during the call would not be overwritten.
    std::exchange(form, nullptr)(false);
    step();
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(consent.canRequestAds()); // a refusal still allows non-personalised ads
    EXPECT_EQ(consent.purposeConsents(), platform::LocalConsent::kPurposeRefused);
    // With an answer stored, the request still completes but shows no form: answered rises to 2
    // while shown stays at 1.
    consent.loadAndShowIfRequired([&](platform::ServiceResult) { ++answered; });
    step();
    EXPECT_FALSE(consent.showing());
    EXPECT_EQ(answered, 2);
    // Resetting drops the stored answer, so the next request opens the form for the second time.
    consent.reset();
    consent.loadAndShowIfRequired([&](platform::ServiceResult) { ++answered; });
    step();
    EXPECT_TRUE(consent.showing());
    EXPECT_EQ(shown, 2);
}
