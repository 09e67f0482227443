/*
 * Carries an interstitial request from the facade's check to the caller's callback, using flags,
 * timers and polls that advance in update. Init binds the ad events, which end a request through
 * EndRequest; a resume only lowers isWaitingForAd and leaves the rest to update. isFinished is
 * what releases the callers held in waiters_. Callbacks are run outside the loops over the lists,
 * because they may start new requests.
 */
#include "services/ads/interstital_controller.h"

#include "foundation/message_bus.h"
#include "foundation/sdk/sdk_dialog.h"
#include "foundation/sdk/velmor_utils.h"
#include "services/ads/ad_base.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/sdk_control.h"
#include "services/analytics/ta_event.h"

#include <algorithm>

using VelmorSDK::AdBase;
using VelmorSDK::AdSdk;

// The listeners capture this, so they must not outlive the object; without Init there are none to
// remove.
InterstitalController::~InterstitalController() {
    if (!isInited) return;
    auto& bus = VelmorSDK::PubSub::bus();
    bus.RemoveListener<AdBase*, AdBase::AdEvent>(AdSdk::MESSAGE_ADSDK_EVENT, eventId_);
    bus.RemoveListener<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, cancelId_);
}

void InterstitalController::Init() {
    if (isInited) return;
    isWaitingForAd = true;
    isInited = true;
    isFinished = false;
    auto& bus = VelmorSDK::PubSub::bus();
    eventId_ = bus.AddListener<AdBase*, AdBase::AdEvent>(
        AdSdk::MESSAGE_ADSDK_EVENT, [this](AdBase*, AdBase::AdEvent e) {
            if (e == AdBase::ad_will_open) VelmorSDK::VelmorUtils::Log("AdSdk AdEvent ad_will_open");
            // Neither the ad nor its kind is looked at: the close of any ad ends the wait.
            if (e != AdBase::ad_closed) return;
            VelmorSDK::VelmorUtils::Log("AdSdk AdEvent ad_closed");
            EndRequest();
        });
    cancelId_ = bus.AddListener<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, [this] { EndRequest(); });
}

void InterstitalController::EndRequest() {
    CloseOverlay();
    isWaitingForAd = false;
    isFinished = true;
}

void InterstitalController::ShowOverlay() {
    if (SDKControl::instance && SDKControl::instance->uiLoadingAds)
        SDKControl::instance->uiLoadingAds->Show();
}

void InterstitalController::CloseOverlay() {
    if (SDKControl::instance && SDKControl::instance->uiLoadingAds)
        SDKControl::instance->uiLoadingAds->Close();
}

void InterstitalController::WaitForInterstitial(std::function<void()> cb) {
    ShowInterstitial();
    // Already true when a cancel was broadcast inside ShowInterstitial, as for a refused request;
    // cb then runs before this call returns.
    if (isFinished) {
        CloseOverlay();
        if (cb) cb();
        return;
    }
    waiters_.push_back({kPollSeconds, std::move(cb)});
}

void InterstitalController::ShowInterstitial() {
    isFinished = false;
    isWaitingForAd = true;
    AdSdk* sdk = AdSdk::Instance();
    const float duration = sdk->GetAdLoadingDuration();
    // Refused requests are counted too, and the first of a run is number 1.
    const int request = ++times;
    if (!sdk->CanShowInterstitial(request)) {
        VelmorSDK::PubSub::bus().Broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT);
        // Even with no listener bound, this entry makes the next update set isFinished, so the
        // waiter is still released.
        requests_.push_back({Stage::Finishing});
        return;
    }
    VelmorGame::TAEvent::SendNewAdEvent("ad_opened_new", "interstitial", "interstitial", "GamePassIns");
    ShowOverlay();
    // The number is captured by value, since times may have moved on when a delayed show runs.
    auto show = [request] { AdSdk::Instance()->ShowSmartInterstitial(request); };
    if (duration > 0)
        DoWaitFor(duration, {}, show);
    else
        show();
    // Counts from the request, not from the show: with a loading duration of 2 seconds, 3 remain
    // after the ad is asked for.
    DoWaitFor(kSafetySeconds, kCancelTag,
              [] { VelmorSDK::PubSub::bus().Broadcast(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT); });
    requests_.push_back({Stage::Waiting});
}

void InterstitalController::DoWaitFor(float time, std::string tag, std::function<void()> cb) {
    timers_.push_back({time, std::move(tag), std::move(cb)});
}

void InterstitalController::onPause(bool paused) {
    // Ends the wait even if no close event arrives. The next update marks the request Finishing,
    // and the one after sets isFinished.
    if (!paused) isWaitingForAd = false;
}

void InterstitalController::update(float dt) {
    // Requests: a waiting one finishes on the frame after its wait ends.
    bool finishing = false;
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (it->stage == Stage::Finishing) {
            finishing = true;
            it = requests_.erase(it);
            continue;
        }
        if (!isWaitingForAd) it->stage = Stage::Finishing;
        ++it;
    }
    if (finishing) {
        isFinished = true;
        // Done before the timers tick; otherwise the safety timer of a finished request would
        // still broadcast its cancel, into whichever request is running by then.
        std::erase_if(timers_, [](const Timer& t) { return t.tag == kCancelTag; });
    }
    // Timers, then the waiters' polls; work added meanwhile waits for the next frame.
    std::vector<std::function<void()>> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->seconds -= dt;
        if (it->seconds > 0) {
            ++it;
            continue;
        }
        // Moved out and run after the loop, since the work may add to timers_ and invalidate the
        // iterator.
        due.push_back(std::move(it->work));
        it = timers_.erase(it);
    }
    for (auto& work : due)
        if (work) work();
    std::vector<std::function<void()>> done;
    for (auto it = waiters_.begin(); it != waiters_.end();) {
        it->untilPoll -= dt;
        if (it->untilPoll > 0) {
            ++it;
            continue;
        }
        if (!isFinished) {
            // Adding, not assigning, keeps the rhythm: a 0.12-second frame takes 0.1 to -0.02, and
            // the next poll is due in 0.08.
            it->untilPoll += kPollSeconds;
            ++it;
            continue;
        }
        done.push_back(std::move(it->cb));
        it = waiters_.erase(it);
    }
    for (auto& cb : done) {
        // A wait ended by a resume has not passed through EndRequest, so the overlay may still be
        // up here.
        CloseOverlay();
        if (cb) cb();
    }
}

// Waiting callbacks are dropped without being run. The listeners and isInited stay, so a later
// Init does not bind them twice.
void InterstitalController::ClearRun() {
    timers_.clear();
    waiters_.clear();
    requests_.clear();
    times = 0;
    isWaitingForAd = false;
    isFinished = false;
}
