/*
 * Defines the common base of the ad providers, with the settings and load state they share. Init
 * fills the settings and ends in OnInit, which calls the Request methods; a derived class
 * overrides those and the Show methods for the formats it supports. The defaults do nothing and
 * report nothing loaded, so an unsupported format needs no code.
 */
#pragma once

#include "engine/core/node.h"

#include <functional>
#include <string>

namespace VelmorSDK {

class AdConfig;

// One ad provider: reads its units and weights from the configuration, loads with bounded retries,
// shows on the facade's request and reports through one callback.
class AdBase {
public:
    // The values index the name table behind EventName, so a new event needs a name at the same
    // position.
    enum AdEvent {
        banner_loaded = 0,
        banner_failed = 1,
        interstitial_loaded = 2,
        interstitial_failed = 3,
        interstitial_opened = 4,
        interstitial_closed = 5,
        rewardvideo_loaded = 6,
        rewardvideo_failed = 7,
        rewardvideo_opened = 8,
        rewardvideo_finished = 9,
        rewardvideo_closed = 10,
        interstitial_request = 11,
        rewardvideo_request = 12,
        banner_request = 13,
        ad_will_open = 14,
        ad_closed = 15,
    };
    static const char* EventName(AdEvent adEvent);
    using EventCallback = std::function<void(AdBase*, AdEvent)>;

    EventCallback eventCallback;
    // A weight of 0 or less keeps OnInit from requesting the format.
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    engine::NodeHandle goParent;
    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    // Not owned; it may be null, in which case OnInit requests nothing.
    AdConfig* adConf = nullptr;
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    int bannerFailedTimes = 0;
    int interstitialFailedTimes = 0;
    int rewardVideoFailedTimes = 0;
    // Counts the first load too: failures one and two allow another attempt and the third does
    // not, giving one load and two retries.
    static constexpr int maxRetryTimes = 3;
    bool gdprAgreeState = true;
    bool bannerRequesting = false;

    virtual ~AdBase() = default;
    // Doubles as the prefix of the provider's configuration keys, so changing it changes which
    // settings are read.
    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(engine::NodeHandle go) { goParent = go; }
    virtual void Init(engine::NodeHandle go, AdConfig* conf, bool gdprState, EventCallback callback);
    virtual void OnInit();
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestVideo() {}
    virtual void AddTestDevice(const std::string& /*deviceId*/) {}
    virtual void SplashScreen() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual bool IsBannerLoaded() { return false; }
    virtual bool IsInterstitalLoaded() { return false; }
    virtual bool IsVideoLoaded() { return false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void SetMute() {}
    virtual void LoadBannerAgain() {}

    void GetPriority(AdConfig* conf);
    // Does nothing while no callback is set.
    void SafeCallback(AdEvent adEvent);

protected:
    // Counts a failed load; true while another attempt is due (at most maxRetryTimes loads in a row).
    static bool CountFailure(int& failures) { return ++failures < maxRetryTimes; }
};

} // namespace VelmorSDK
