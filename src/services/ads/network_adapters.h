#pragma once

#include "platform/services/ads.h"
#include "services/ads/ad_base.h"

#include <memory>
#include <string>

namespace VelmorSDK {

// The two ad networks the adapters talk to, bound by the app. One network serves every adapter of its
// family; each adapter picks out the notices of its own units.
struct AdNetworks {
    static inline platform::AdNetwork* mediation = nullptr;
    static inline platform::AdNetwork* second = nullptr;
    // Routes a network's notices to the adapters attached to it; called once per network.
    static void Listen(platform::AdNetwork* network);
    static void Attach(platform::AdNetwork* network, AdBase* adapter,
                       std::function<void(const platform::AdNetwork::Notice&)> handler);
    static void Detach(AdBase* adapter);
    // Forgets every network and attachment, as a new run starts.
    static void Reset();
};

// An adapter over one of the two networks, common to both families.
class NetworkAdapter : public AdBase {
public:
    ~NetworkAdapter() override;
    void Init(engine::NodeHandle go, AdConfig* conf, bool gdprState, EventCallback callback) override;
    void AddTestDevice(const std::string& deviceId) override { testDeviceId = deviceId; }

    std::string testDeviceId;
    bool videoLoaded = false;
    bool interstitialRequesting = false;
    bool videoRequesting = false;
    bool bannerShown = false;

protected:
    virtual platform::AdNetwork* network() const = 0;
    virtual void OnNotice(const platform::AdNetwork::Notice& notice) = 0;
    virtual platform::AdNetwork::Request MakeRequest() const;
    platform::AdNetwork::BannerPosition Position() const;
    // Loads one kind; a failure counts and retries through the kind's own request.
    void Load(platform::AdNetwork::Format format, const std::string& unit);
};

// The mediation network.
class AdAdmob : public NetworkAdapter {
public:
    static constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";

    std::string ToString() const override { return "admob"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override;
    bool IsVideoLoaded() override;
    void LoadBannerAgain() override;

    bool getReward = false;
    bool hasRewardClosed = false;

protected:
    platform::AdNetwork* network() const override { return AdNetworks::mediation; }
    platform::AdNetwork::Request MakeRequest() const override;
    void OnNotice(const platform::AdNetwork::Notice& notice) override;

private:
    std::string Unit(const std::string& id, const char* testUnit) const;
    void OnBanner(const platform::AdNetwork::Notice& notice);
    void OnInterstitial(const platform::AdNetwork::Notice& notice);
    void OnRewarded(const platform::AdNetwork::Notice& notice);
    void FinishIfBoth();
};

class AdAdmob2 : public AdAdmob {
public:
    std::string ToString() const override { return "admob2"; }
};

class AdAdmobBid : public AdAdmob {
public:
    std::string ToString() const override { return "admobbid"; }
};

// The second network.
class AdFacebook : public NetworkAdapter {
public:
    std::string ToString() const override { return "fb"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& deviceId) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitialLoaded; }
    bool IsVideoLoaded() override { return videoLoaded; }
    void LoadBannerAgain() override;

    std::vector<std::string> testDevices;

protected:
    platform::AdNetwork* network() const override { return AdNetworks::second; }
    platform::AdNetwork::Request MakeRequest() const override;
    void OnNotice(const platform::AdNetwork::Notice& notice) override;
};

class AdFacebook2 : public AdFacebook {
public:
    std::string ToString() const override { return "fb2"; }
};

// The adapter for a provider key, none for keys without one.
std::unique_ptr<AdBase> MakeNetworkAdapter(const std::string& key, bool bidding);

} // namespace VelmorSDK
