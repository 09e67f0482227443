#pragma once

#include "foundation/singleton.h"

#include <functional>
#include <string>
#include <vector>

// Runs one between-levels interstitial request: counts it, asks the facade, shows the loading
// overlay, and ends its wait on the ad's close, a cancel, a resume or a 5-second safety timer.
// Callers never wait for the ad.
class InterstitalController : public Singleton<InterstitalController> {
public:
    static constexpr const char* kCancelTag = "cancel_ads";
    static constexpr float kSafetySeconds = 5.0f;
    static constexpr float kPollSeconds = 0.1f;

    int times = 0;
    bool isWaitingForAd = false;
    bool isInited = false;
    static inline bool isFinished = false;

    ~InterstitalController() override;
    void Init();
    // The one entry point; `cb` (may be empty) runs once the request has ended.
    void WaitForInterstitial(std::function<void()> cb);
    void update(float dt) override;
    void onPause(bool paused) override;
    // Drops requests, timers and the count, as a new run starts.
    void ClearRun();

private:
    struct Timer {
        float seconds;
        std::string tag;
        std::function<void()> work;
    };
    struct Waiter {
        float untilPoll;
        std::function<void()> cb;
    };
    enum class Stage { Waiting, Finishing };
    struct Request {
        Stage stage;
    };

    void ShowInterstitial();
    void DoWaitFor(float time, std::string tag, std::function<void()> cb);
    void EndRequest();
    static void CloseOverlay();
    static void ShowOverlay();

    std::vector<Timer> timers_;
    std::vector<Waiter> waiters_;
    std::vector<Request> requests_;
    unsigned long long eventId_ = 0, cancelId_ = 0;
};
