/*
 * Lets a test play the ad networks, the Android system and the player's clock against the real ad
 * facade. FakeNetwork queues its load answers on platform::MainQueue, and frame() delivers them
 * before it updates the facade. AdSdkTest publishes its fakes through static pointers, so SetUp
 * binds them and TearDown takes them away again. A test changes remote.values first, calls
 * start(), and then creates a BusLog, so that start-up events stay out of the log.
 */
#pragma once

#include "../foundation/profile_fixture.h"
#include "ad_remote_fixture.h"
#include "foundation/message_bus.h"
#include "platform/services/ads.h"
#include "platform/services/android_system.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/gdpr_confirm.h"
#include "services/ads/network_adapters.h"
#include "services/ads/rate_controller.h"
#include "services/ads/safe_links.h"

#include <map>
#include <set>
#include <utility>

// A network that answers each load on the next frame; a test decides which units fail.
class FakeNetwork final : public platform::AdNetwork {
public:
    using Key = std::pair<Format, std::string>;
    std::function<void(const Notice&)> listener;
    // load() reads this at the call, not at delivery, so a change made here does not reach loads
    // that are already queued.
    std::set<std::string> failing;
    std::map<Key, int> loads;
    std::map<Key, bool> loaded;
    std::vector<Request> requests;
    std::vector<Key> shown;
    bool bannerVisible = false;

    // Answers inside the call with no partner adapters, unlike load(), whose answer waits for the
    // queue.
    void start(std::function<void(std::map<std::string, bool>)> done) override { done({}); }
    void setListener(std::function<void(const Notice&)> l) override { listener = std::move(l); }
    // Banners share the path of the other formats, so they appear in loads, requests and loaded
    // too. The position is dropped.
    void loadBanner(const std::string& unitId, BannerPosition, const Request& request) override {
        load(Format::Banner, unitId, request);
    }
    void showBanner(bool shown) override { bannerVisible = shown; }
    void load(Format format, const std::string& unitId, const Request& request) override {
        ++loads[{format, unitId}];
        requests.push_back(request);
        const bool fails = failing.count(unitId) > 0;
        // The queued task holds this, so the queue has to be run or cleared while the network
        // still exists. TearDown clears it before the fixture's members go.
        platform::MainQueue::post([this, format, unitId, fails] {
            loaded[{format, unitId}] = !fails;
            notify(fails ? Event::FailedToLoad : Event::Loaded, format, unitId);
        });
    }
    bool ready(Format format, const std::string& unitId) const override {
        auto it = loaded.find({format, unitId});
        return it != loaded.end() && it->second;
    }
    void show(Format format, const std::string& unitId) override {
        shown.push_back({format, unitId});
        // Showing uses the ad up, so ready() is false until another load succeeds. No Opened or
        // Closed follows by itself; a test sends those with notify().
        loaded[{format, unitId}] = false;
    }
    void dispose(Format, const std::string&) override {}
    // Calls the listener on the caller's stack. A test can therefore report an event without
    // running a frame, though what the adapter passes on may still wait for one.
    void notify(Event event, Format format, const std::string& unitId) {
        if (!listener) return;
        Notice notice;
        notice.event = event;
        notice.format = format;
        notice.unitId = unitId;
        listener(notice);
    }
};

class FakeSystem final : public platform::AndroidSystem {
public:
    std::vector<std::string> opened;
    std::vector<std::string> installed;
    int backgrounded = 0;
    bool isAndroid() const override { return true; }
    void call(const std::string&, const std::vector<std::string>&) override {}
    void moveTaskToBack(bool) override { ++backgrounded; }
    std::vector<std::string> installedPackages() const override { return installed; }
    std::optional<std::string> sharedPreference(const std::string&) const override { return std::nullopt; }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void quit() override {}
};

// Records what the SDK bus carries.
struct BusLog {
    std::vector<std::pair<std::string, VelmorSDK::AdBase::AdEvent>> events;
    int cancels = 0;
    foundation::MessageBus::ListenerId eventId, cancelId;
    BusLog() {
        auto& bus = VelmorSDK::PubSub::bus();
        eventId = bus.AddListener<VelmorSDK::AdBase*, VelmorSDK::AdBase::AdEvent>(
            VelmorSDK::AdSdk::MESSAGE_ADSDK_EVENT,
            [this](VelmorSDK::AdBase* ad, VelmorSDK::AdBase::AdEvent e) {
                // Keeps the adapter's key as text, so entries stay readable after the adapter is
                // gone.
                events.emplace_back(ad->ToString(), e);
            });
        cancelId = bus.AddListener<>(VelmorSDK::AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, [this] { ++cancels; });
    }
    // Both listeners capture this, so they must be off the bus before the log is destroyed.
    // Removal names the same argument types as AddListener did.
    ~BusLog() {
        auto& bus = VelmorSDK::PubSub::bus();
        bus.RemoveListener<VelmorSDK::AdBase*, VelmorSDK::AdBase::AdEvent>(
            VelmorSDK::AdSdk::MESSAGE_ADSDK_EVENT, eventId);
        bus.RemoveListener<>(VelmorSDK::AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, cancelId);
    }
    int count(VelmorSDK::AdBase::AdEvent e) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [e](auto& p) { return p.second == e; }));
    }
};

// A facade whose configuration is fetched from `remote` and whose consent step has run, over two fake
// networks; adapters are made as the start-up component makes them.
class AdSdkTest : public ProfileTest, public AdRemoteFixture {
protected:
    FakeNetwork mediation, second;
    FakeSystem system;
    // The facade comes from Instance() and is not a member, so SetUp and TearDown both call
    // ClearRun on it.
    VelmorSDK::AdSdk& sdk = *VelmorSDK::AdSdk::Instance();
    foundation::MessageBus::ListenerId initId = 0;

    void SetUp() override {
        ProfileTest::SetUp();
        VelmorSDK::AdNetworks::Reset();
        VelmorSDK::AdNetworks::mediation = &mediation;
        VelmorSDK::AdNetworks::second = &second;
        VelmorSDK::SystemLink::system = &system;
        VelmorSDK::RateController::Instance()->saveData = {};
        sdk.ClearRun();
        initId = VelmorSDK::PubSub::bus().AddListener<VelmorSDK::AdInitObject>(
            VelmorSDK::AdSdk::MESSAGE_ADSDK_INIT, [this](VelmorSDK::AdInitObject obj) {
                auto ad = VelmorSDK::MakeNetworkAdapter(obj.adName, VelmorSDK::AdConfig::hasAdmobBidding);
                if (!ad) return;
                // Init has to come before SetAdList, because the move leaves ad empty. A key
                // without an adapter, such as "u3d", returned above and leaves the list as it was.
                ad->Init(obj.canvasGo, obj.adConfig, obj.gdprConsent, obj.OnAdEvent);
                sdk.SetAdList(std::move(ad));
            });
        // Both providers start with equal weights and priorities of 1, and times=1 lets each
        // interstitial count through. The facade reads this table during start(), so overrides
        // belong before that call.
        remote.values = {{"ad_provider", "admob=1;fb=1"},
                         {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1"},
                         {"admob_ids", "admob_b=ab;admob_f=af;admob_v=av"},
                         {"fb_ids", "fb_b=fbb;fb_f=fbf;fb_v=fbv"},
                         {"banner_opts", "admob_b=1;fb_b=1"},
                         {"full_opts", "admob_f=1;fb_f=1"},
                         {"video_opts", "admob_v=1;fb_v=1"},
                         {"full_opts_extra", "times=1;video_cap=5"},
                         {"app_opts", "ad_loading=1;rate_pop=3"}};
    }
    void TearDown() override {
        VelmorSDK::PubSub::bus().RemoveListener<VelmorSDK::AdInitObject>(VelmorSDK::AdSdk::MESSAGE_ADSDK_INIT,
                                                                         initId);
        sdk.ClearRun();
        // Drops answers nobody ran, since their tasks point at fakes that are about to be
        // destroyed.
        platform::MainQueue::clear();
        VelmorSDK::SystemLink::system = nullptr;
        VelmorSDK::AdNetworks::Reset();
        ProfileTest::TearDown();
    }
    // One frame: service answers, then the facade's update.
    void frame(float dt = 1.0f / 60) {
        // Answers run first, so a load requested during update() is answered in the next frame at
        // the earliest.
        platform::MainQueue::runPending();
        sdk.update(dt);
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            frame(dt);
    }
    // Fetches the configuration, lets consent start the network and starts every adapter.
    void start() {
        sdk.InitAds({});
        // Delivers the queued fetch; the network may only be reported ready once the configuration
        // is there.
        frame();
        sdk.adConfig->OnAdmobReady(false);
        // Thirty frames of 0.1 s make 3 s, enough to announce the providers one per frame and to
        // finish their first loads with retries.
        frames(30, 0.1f);
    }
    // Returns null when no adapter has that key, for example when ad_provider was changed to leave
    // it out.
    VelmorSDK::AdBase* adapter(const std::string& key) {
        for (auto* ad : sdk.adList)
            if (ad->ToString() == key) return ad;
        return nullptr;
    }
};
