/*
 * Turns the ad SDK's requests and shows into calls on two ad networks, and the networks' notices
 * back into AdBase events. Init attaches an adapter to its network; from then on the listener
 * hands each notice to the adapters attached there, and OnNotice keeps those for its own units.
 * The loaded and requesting flags are written by requests and notices and read by the show and
 * poll methods, so an ad can be shown only after a Loaded notice. A failed load is tried again
 * while CountFailure allows it, and closing a full-screen ad starts the next load.
 */
#include "services/ads/network_adapters.h"

#include "foundation/player/game_user.h"
#include "foundation/sdk/velmor_config.h"
#include "foundation/sdk/velmor_utils.h"
#include "services/ads/sdk_control.h"

#include <fmt/format.h>
#include <map>
#include <vector>

namespace VelmorSDK {

using Format = platform::AdNetwork::Format;
using Event = platform::AdNetwork::Event;
using Notice = platform::AdNetwork::Notice;

namespace {
struct Attached {
    AdBase* adapter;
    std::function<void(const Notice&)> handler;
};
// A function-local static is built at first use, so the table does not depend on the
// initialisation order of other static objects.
std::map<platform::AdNetwork*, std::vector<Attached>>& attachedTo() {
    static std::map<platform::AdNetwork*, std::vector<Attached>> table;
    return table;
}
} // namespace

void AdNetworks::Listen(platform::AdNetwork* network) {
    if (!network) return;
    network->setListener([network](const Notice& notice) {
        // A handler may attach or detach adapters: walk a copy.
        const auto adapters = attachedTo()[network];
        for (const auto& a : adapters)
            a.handler(notice);
    });
}

void AdNetworks::Attach(platform::AdNetwork* network, AdBase* adapter,
                        std::function<void(const Notice&)> handler) {
    if (!network) return;
    auto& list = attachedTo()[network];
    // Only the first adapter of a network installs the listener; later ones are reached through
    // the table. Once Detach has emptied the list, the next Attach installs it again.
    if (list.empty()) Listen(network);
    list.push_back({adapter, std::move(handler)});
}

void AdNetworks::Detach(AdBase* adapter) {
    for (auto& [network, list] : attachedTo())
        std::erase_if(list, [adapter](const Attached& a) { return a.adapter == adapter; });
}

void AdNetworks::Reset() {
    // A listener installed earlier stays on its network but finds an empty list from now on. With
    // both pointers null, the adapters' requests and shows make no network call.
    attachedTo().clear();
    mediation = second = nullptr;
}

NetworkAdapter::~NetworkAdapter() {
    // The attached handler captures this, so it has to leave the table before the object is gone.
    AdNetworks::Detach(this);
}

void NetworkAdapter::Init(engine::NodeHandle go, AdConfig* conf, bool gdprState, EventCallback callback) {
    // Detaching first keeps a repeated Init from attaching the adapter twice, which would handle
    // each notice double.
    AdNetworks::Detach(this);
    AdNetworks::Attach(network(), this, [this](const Notice& notice) { OnNotice(notice); });
    AdBase::Init(go, conf, gdprState, std::move(callback));
}

platform::AdNetwork::Request NetworkAdapter::MakeRequest() const {
    return {};
}

platform::AdNetwork::BannerPosition NetworkAdapter::Position() const {
    return Config::BANNER_POSITION == 1 ? platform::AdNetwork::BannerPosition::Top
                                        : platform::AdNetwork::BannerPosition::Bottom;
}

// MakeRequest is virtual, so the same call carries the consent flag for the mediation network and
// the test devices for the second one.
void NetworkAdapter::Load(Format format, const std::string& unit) {
    if (auto* net = network()) net->load(format, unit, MakeRequest());
}

// The mediation network.

platform::AdNetwork::Request AdAdmob::MakeRequest() const {
    platform::AdNetwork::Request request;
    request.nonPersonalised = !gdprAgreeState; // the "npa" extra
    return request;
}

// Loads, shows, ready checks and notice matching all have to go through here. If one of them used
// the raw id in test mode, notices would stop matching and the loaded flags would not be set.
std::string AdAdmob::Unit(const std::string& id, const char* testUnit) const {
    return SDKControl::forTest ? std::string{testUnit} : id;
}

void AdAdmob::RequestBanner() {
    auto* net = network();
    if (!net) return;
    bannerRequesting = true;
    net->dispose(Format::Banner, Unit(idBanner, kTestBanner));
    VelmorUtils::Log("Admob banner id " + idBanner);
    net->loadBanner(Unit(idBanner, kTestBanner), Position(), MakeRequest());
}

// Unlike RequestBanner, this loads without disposing of the existing banner first. The flag keeps
// a second load from starting while one, or its retries, is still running.
void AdAdmob::LoadBannerAgain() {
    if (bannerRequesting || !network()) return;
    bannerRequesting = true;
    network()->loadBanner(Unit(idBanner, kTestBanner), Position(), MakeRequest());
}

void AdAdmob::ShowBanner() {
    if (!bannerLoaded || !network()) return;
    network()->showBanner(true);
    bannerShown = true;
}

void AdAdmob::HideBanner() {
    if (!network()) return;
    network()->showBanner(false);
    bannerShown = false;
}

void AdAdmob::RequestInterstitial() {
    const std::string unit = Unit(idInterstitail, kTestInterstitial);
    if (auto* net = network()) net->dispose(Format::Interstitial, unit);
    // Raised before Load, so that a notice delivered inside the call can still clear it.
    interstitialRequesting = true;
    Load(Format::Interstitial, unit);
}

// Needs both the flag from the last Loaded notice and the network's own ready answer. This is more
// than a query: a negative answer can start a load, so ShowInterstitial without an ad also
// requests one.
bool AdAdmob::IsInterstitalLoaded() {
    auto* net = network();
    if (net && interstitialLoaded &&
        net->ready(Format::Interstitial, Unit(idInterstitail, kTestInterstitial)))
        return true;
    // Asking starts a load, but never restarts one that is under way.
    if (!interstitialRequesting) RequestInterstitial();
    return false;
}

void AdAdmob::ShowInterstitial() {
    if (!IsInterstitalLoaded()) return;
    // Raised before the show because SDKControl::OnAdView reports ad views on this event.
    SafeCallback(ad_will_open);
    network()->show(Format::Interstitial, Unit(idInterstitail, kTestInterstitial));
}

void AdAdmob::RequestVideo() {
    const std::string unit = Unit(idVideo, kTestRewarded);
    if (auto* net = network()) net->dispose(Format::Rewarded, unit);
    // Cleared ahead of the id check, so the flag also falls when there is no video id. The check
    // looks at the raw id, so test mode does not load a video for an adapter without one.
    videoLoaded = false;
    if (idVideo.empty()) return;
    videoRequesting = true;
    Load(Format::Rewarded, unit);
}

bool AdAdmob::IsVideoLoaded() {
    auto* net = network();
    if (net && videoLoaded && net->ready(Format::Rewarded, Unit(idVideo, kTestRewarded))) return true;
    if (!videoRequesting) RequestVideo();
    return false;
}

void AdAdmob::ShowRewardedVideo() {
    if (!IsVideoLoaded()) return;
    SafeCallback(ad_will_open);
    network()->show(Format::Rewarded, Unit(idVideo, kTestRewarded));
}

// Adapters of one family share a network and receive each other's notices, so the unit id decides
// whether a notice belongs here. It is compared with the resolved id, the same one the loads used.
void AdAdmob::OnNotice(const Notice& notice) {
    switch (notice.format) {
    case Format::Banner:
        if (notice.unitId == Unit(idBanner, kTestBanner)) OnBanner(notice);
        break;
    case Format::Interstitial:
        if (notice.unitId == Unit(idInterstitail, kTestInterstitial)) OnInterstitial(notice);
        break;
    case Format::Rewarded:
        if (notice.unitId == Unit(idVideo, kTestRewarded)) OnRewarded(notice);
        break;
    }
}

void AdAdmob::OnBanner(const Notice& notice) {
    if (notice.event == Event::Loaded) {
        bannerRequesting = false;
        bannerFailedTimes = 0;
        bannerLoaded = true;
        // A refreshed banner that is on screen stays; a fresh one waits hidden for the facade.
        if (!bannerShown) network()->showBanner(false);
        SafeCallback(banner_loaded);
    } else if (notice.event == Event::FailedToLoad) {
        // The counter is logged before CountFailure gets it, hence the + 1: at 0, the first
        // failure reads "times 1".
        VelmorUtils::Log(fmt::format("Admob banner failed {} times {}", notice.error, bannerFailedTimes + 1));
        // During retries bannerRequesting stays true and LoadBannerAgain does nothing. When
        // CountFailure declines, the flag falls and a later call may load again.
        if (CountFailure(bannerFailedTimes))
            network()->loadBanner(Unit(idBanner, kTestBanner), Position(), MakeRequest());
        else
            bannerRequesting = false;
        SafeCallback(banner_failed);
    }
}

void AdAdmob::OnInterstitial(const Notice& notice) {
    switch (notice.event) {
    case Event::Loaded:
        interstitialRequesting = false;
        interstitialFailedTimes = 0;
        interstitialLoaded = true;
        SafeCallback(interstitial_loaded);
        break;
    case Event::FailedToLoad:
        VelmorUtils::Log(fmt::format("Admob interstitial failed {}", notice.error));
        // Both flags fall before the retry, because RequestInterstitial raises
        // interstitialRequesting again. Clearing it afterwards would let IsInterstitalLoaded start
        // a second load over the running one.
        interstitialRequesting = false;
        interstitialLoaded = false;
        if (CountFailure(interstitialFailedTimes)) RequestInterstitial();
        SafeCallback(interstitial_failed);
        break;
    case Event::Paid:
        GameUser::Instance().addAdsValue(notice.valueMicros, "", "Interstitial");
        break;
    case Event::Opened:
        SafeCallback(interstitial_opened);
        break;
    case Event::Closed:
        interstitialLoaded = false;
        // Requested before the callbacks, so a receiver that asks IsInterstitalLoaded finds a load
        // under way and does not start another.
        RequestInterstitial();
        SafeCallback(interstitial_closed);
        SafeCallback(ad_closed);
        break;
    default:
        break;
    }
}

// The reward and close notices may come in either order. With Reward first, getReward is set and
// the call returns; Closed then sets the other flag, both are cleared and rewardvideo_finished
// goes out once.
void AdAdmob::FinishIfBoth() {
    if (!getReward || !hasRewardClosed) return;
    getReward = hasRewardClosed = false;
    SafeCallback(rewardvideo_finished);
}

void AdAdmob::OnRewarded(const Notice& notice) {
    switch (notice.event) {
    case Event::Loaded:
        videoRequesting = false;
        rewardVideoFailedTimes = 0;
        videoLoaded = true;
        SafeCallback(rewardvideo_loaded);
        break;
    case Event::FailedToLoad:
        VelmorUtils::Log(
            fmt::format("Admob rewarded failed {} times {}", notice.error, rewardVideoFailedTimes + 1));
        videoRequesting = false;
        videoLoaded = false;
        if (CountFailure(rewardVideoFailedTimes)) RequestVideo();
        SafeCallback(rewardvideo_failed);
        break;
    case Event::Paid:
        GameUser::Instance().addAdsValue(notice.valueMicros, "", "reward");
        break;
    case Event::Opened:
        // Drops a reward left over from an earlier viewing whose close notice did not arrive.
        getReward = false;
        SafeCallback(rewardvideo_opened);
        break;
    case Event::Reward:
        getReward = true;
        FinishIfBoth();
        break;
    case Event::Closed:
        hasRewardClosed = true;
        // If the reward is already in, rewardvideo_finished goes out here, ahead of
        // rewardvideo_closed and ad_closed.
        FinishIfBoth();
        SafeCallback(rewardvideo_closed);
        SafeCallback(ad_closed);
        SafeCallback(rewardvideo_request);
        RequestVideo();
        break;
    default:
        break;
    }
}

// The second network.

platform::AdNetwork::Request AdFacebook::MakeRequest() const {
    platform::AdNetwork::Request request;
    request.testDevices = testDevices;
    return request;
}

// Reaches only requests built after this call, as MakeRequest copies the list each time. The list
// keeps repeated ids, while testDeviceId holds just the latest.
void AdFacebook::AddTestDevice(const std::string& deviceId) {
    testDeviceId = deviceId;
    testDevices.push_back(deviceId);
}

void AdFacebook::RequestBanner() {
    auto* net = network();
    if (idBanner.empty() || !net) {
        VelmorUtils::Log("Facebook banner without id");
        return;
    }
    net->dispose(Format::Banner, idBanner);
    // Makes ShowBanner refuse until the replacement has loaded, since the old banner has just been
    // disposed of.
    bannerLoaded = false;
    bannerRequesting = true;
    net->loadBanner(idBanner, Position(), MakeRequest());
}

void AdFacebook::LoadBannerAgain() {
    if (!bannerRequesting) RequestBanner();
}

void AdFacebook::ShowBanner() {
    if (!bannerLoaded || !network()) return;
    network()->showBanner(true);
    bannerShown = true;
}

// Hiding gives the banner up and requests a new one, so ShowBanner has no effect until the next
// Loaded notice. The mediation adapter instead keeps its banner and can show it again at once.
void AdFacebook::HideBanner() {
    if (!network()) return;
    bannerLoaded = false;
    bannerShown = false;
    network()->showBanner(false);
    RequestBanner();
}

void AdFacebook::RequestInterstitial() {
    if (idInterstitail.empty() || !network()) {
        VelmorUtils::Log("Facebook interstitial without id");
        return;
    }
    network()->dispose(Format::Interstitial, idInterstitail);
    Load(Format::Interstitial, idInterstitail);
}

void AdFacebook::ShowInterstitial() {
    if (!interstitialLoaded || !network()) return;
    SafeCallback(ad_will_open);
    network()->show(Format::Interstitial, idInterstitail);
    // One load serves one show. The flag falls here, and the Closed notice starts the next load.
    interstitialLoaded = false;
}

void AdFacebook::RequestVideo() {
    if (idVideo.empty() || !network()) return;
    network()->dispose(Format::Rewarded, idVideo);
    Load(Format::Rewarded, idVideo);
}

void AdFacebook::ShowRewardedVideo() {
    if (!videoLoaded || !network()) return;
    SafeCallback(ad_will_open);
    network()->show(Format::Rewarded, idVideo);
}

// A notice has one format, so at most one of the three matches is true and at most one branch
// runs. Events without a branch, such as Opened and Paid, are ignored for this network.
void AdFacebook::OnNotice(const Notice& notice) {
    const bool banner = notice.format == Format::Banner && notice.unitId == idBanner;
    const bool full = notice.format == Format::Interstitial && notice.unitId == idInterstitail;
    const bool video = notice.format == Format::Rewarded && notice.unitId == idVideo;
    auto* net = network();
    if (banner && notice.event == Event::Loaded) {
        bannerRequesting = false;
        bannerFailedTimes = 0;
        bannerLoaded = true;
        SafeCallback(banner_loaded);
    } else if (banner && notice.event == Event::FailedToLoad) {
        if (CountFailure(bannerFailedTimes))
            net->loadBanner(idBanner, Position(), MakeRequest());
        else
            bannerRequesting = false;
        SafeCallback(banner_failed);
    } else if (full && notice.event == Event::Loaded) {
        interstitialFailedTimes = 0;
        interstitialLoaded = true;
        SafeCallback(interstitial_loaded);
    } else if (full && notice.event == Event::FailedToLoad) {
        interstitialLoaded = false;
        if (CountFailure(interstitialFailedTimes)) Load(Format::Interstitial, idInterstitail);
        SafeCallback(interstitial_failed);
    } else if (full && notice.event == Event::Closed) {
        SafeCallback(interstitial_closed);
        SafeCallback(ad_closed);
        Load(Format::Interstitial, idInterstitail);
    } else if (video && notice.event == Event::Loaded) {
        rewardVideoFailedTimes = 0;
        videoLoaded = true;
        SafeCallback(rewardvideo_loaded);
    } else if (video && notice.event == Event::FailedToLoad) {
        if (CountFailure(rewardVideoFailedTimes)) Load(Format::Rewarded, idVideo);
        SafeCallback(rewardvideo_failed);
    } else if (video && notice.event == Event::Impression) {
        // The video on screen is used up, so the flag falls at its impression and the next load
        // starts while it is still playing.
        videoLoaded = false;
        Load(Format::Rewarded, idVideo);
    } else if (video && notice.event == Event::Completed) {
        // Completed alone reports the reward; there is no pairing with the close notice as in
        // AdAdmob::FinishIfBoth.
        SafeCallback(rewardvideo_finished);
    } else if (video && notice.event == Event::Closed) {
        SafeCallback(rewardvideo_closed);
        SafeCallback(ad_closed);
        Load(Format::Rewarded, idVideo);
    }
}

// The bidding flag selects among the mediation adapters and does not affect the second network.
// With bidding on, "admobbid" yields an adapter and "admob" yields null; with it off, the reverse.
// Callers must handle null, as SDKControl::OnAdInit does.
std::unique_ptr<AdBase> MakeNetworkAdapter(const std::string& key, bool bidding) {
    if (key == "admobbid" && bidding) return std::make_unique<AdAdmobBid>();
    if (key == "admob" && !bidding) return std::make_unique<AdAdmob>();
    if (key == "admob2" && !bidding) return std::make_unique<AdAdmob2>();
    if (key == "fb") return std::make_unique<AdFacebook>();
    if (key == "fb2") return std::make_unique<AdFacebook2>();
    return nullptr;
}

} // namespace VelmorSDK
