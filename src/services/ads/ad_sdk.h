#pragma once

#include "foundation/singleton.h"
#include "platform/clock.h"
#include "services/ads/ad_base.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VelmorSDK {

class AdConfig;
struct SelfAdIconData;
class SelfAdQuitDialog;
class UIQuitWindow;

// The record each enabled provider is announced with at start-up.
struct AdInitObject {
    std::string adName;
    engine::NodeHandle canvasGo;
    AdConfig* adConfig = nullptr;
    bool gdprConsent = true;
    AdBase::EventCallback OnAdEvent;
};

// The one entry point through which the game shows ads: start-up after configuration and consent,
// pacing, caps, the weighted choice of provider and the relay of adapter events.
class AdSdk : public Singleton<AdSdk> {
public:
    static constexpr const char* MESSAGE_REWARDED_VIDEO_COMPLETE = "MESSAGE_REWARDED_VIDEO_COMPLETE";
    static constexpr const char* MESSAGE_REWARDED_DOWNLOAD_COMPLETE = "MESSAGE_REWARDED_DOWNLOAD_COMPLETE";
    static constexpr const char* MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
    static constexpr const char* MESSAGE_ADSDK_CANCEL_EVENT = "MESSAGE_ADSDK_CANCEL_EVENT";
    static constexpr const char* MESSAGE_ADSDK_INIT = "MESSAGE_ADSDK_INIT";
    static constexpr const char* MESSAGE_ADSDK_OPEN_ADS_LOADED = "MESSAGE_ADSDK_OPEN_ADS_LOADED";
    static constexpr const char* kLastDTName = "lastDT";

    AdSdk();
    ~AdSdk() override;

    std::vector<AdBase*> adList;
    AdBase* currentBanner = nullptr;
    int PopVideoTimes = 0;
    engine::NodeHandle canvasGo;
    std::unique_ptr<AdConfig> adConfig;
    bool showSelfAd = false;
    bool isAdInited = false;
    bool showBanner = true;
    int switchMenu = 1;
    int adAfterRate = 0;
    std::string email;
    int redirectType = 0;
    std::string redirectUrl;
    platform::DateTime pauseDT;
    platform::DateTime lastDT;
    SelfAdQuitDialog* uiQuitDialog = nullptr;
    UIQuitWindow* uiQuit = nullptr; // kept so the back key opens one window, not one per press
    bool uiMoreDialogShow = false;
    bool mute = false;
    std::function<void()> rewardedVideoFinishCallback;

    // Bound by the app.
    static inline std::string packageId;
    static inline std::string appVersion;
    static inline std::string defaultShareUrl;

    // Start-up and events.
    void InitWidgets(engine::NodeHandle go);
    void InitAds(engine::NodeHandle go);
    // Keeps the adapter for the run (adapters live as long as the facade).
    void SetAdList(std::unique_ptr<AdBase> obj);
    void OnAdEvent(AdBase* ad, AdBase::AdEvent adEvent);
    void OnPause();
    void OnResume();
    void update(float dt) override;

    // Banner.
    void ShowBanner();
    void HideBanner();
    // Interstitials.
    void ShowSmartInterstitial(int times);
    bool CanShowInterstitial(int times);
    void ShowInterstitial();
    // Rewarded videos.
    void ShowRewardedVideo(std::function<void()> videoFinishCallback);
    bool IsVideoReady();
    bool canWatchVideo();
    void ShowSwitchMenuVideo();

    float GetAdLoadingDuration() const;
    int GetRatePopTimes() const;
    int GetCmpConfig() const;
    void SentToBack();
    bool IsAdConfInited() const;
    bool IsShowProvider(const std::string& provider) const;
    std::string GetOnlineParam(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> GetRemoteConfig(const std::string& key) const;
    bool GetAdAfterRated() const { return adAfterRate == 1; }
    bool IsForceRedirect();
    int GetRedirectType();
    std::string GetRedirectUrl() const;
    bool IsSkipAd() const;
    bool GetVideoSwitch() const { return switchMenu == 1; }
    std::string GetContactEmail() const { return email; }
    std::string GetFbShareUrl() const;
    std::vector<int> GetNotificationContent() const;
    bool IsFilterIp() const;
    std::string GetCheckUrl() const;
    void SetUIMoreState(bool isshow) { uiMoreDialogShow = isshow; }
    bool IsShowingMoreDialog() const { return uiMoreDialogShow; }
    void ShowRate();
    bool IsShowSelfAd() const;
    bool IsShowRewardBoard() const;
    // Shows a picture drawn for the icon through the first "own" adapter.
    void ShowSelfAd(const SelfAdIconData& iconData, bool portrait);
    // Asks before leaving: with an app's picture when self-promotion has one, else the plain window.
    void ShowQuit();
    bool IsShowingQuitDialog() const;
    void SetMute() { mute = true; }
    void DebugFunction() const;

    // A fresh run's state: the facade outlives a game that ends inside the process.
    void ClearRun();

    // Whether the facade runs on a system that has ad networks.
    static bool OnMobileSystem();

private:
    struct Pending {
        float seconds = 0;
        std::function<void()> work;
    };
    // Runs after `seconds` of frames.
    void After(float seconds, std::function<void()> work);
    // Runs on the next frame, however late in this one it is asked for.
    static void NextFrame(std::function<void()> work);
    void DelayInitAdConf();
    void WaitForBidding(float waited);
    void ConfigReady();
    void DoInitAds(std::size_t next, bool gdprConsent);
    void ReadAppSwitches();
    void DoShowBanner();
    void DropCurrentBanner();
    bool ConfigParsed() const;
    bool RateGatePasses() const;
    // Each gate logs and cancels when it closes.
    bool InterstitialsOn() const;
    bool RateGateOpen() const;
    bool HasAdapters() const;
    bool AdsRemoved() const;
    // While the watchdog's flag is set no ad of any kind is shown.
    bool HeldByWatchDog() const;
    AdBase* Choose(bool (AdBase::*loaded)(), int AdBase::*priority, const char* kind);
    void Cancel() const;
    void Fire(AdBase* ad, AdBase::AdEvent adEvent) const;
    void FireEvent(AdBase* ad, AdBase::AdEvent adEvent);
    void DelayShowInterstitial(AdBase* ad);
    void SaveLastDT();
    void LoadLastDT();

    std::vector<std::unique_ptr<AdBase>> owned_;
    std::vector<Pending> pending_;
};

} // namespace VelmorSDK
