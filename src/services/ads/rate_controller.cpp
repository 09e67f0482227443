/*
 * Decides when the rating prompt appears and remembers that it was answered. The record is read
 * once, on first need, and written back after each change, so the pace carries over between
 * sessions.
 */
#include "services/ads/rate_controller.h"

#include "foundation/game_save_data.h"
#include "foundation/sdk/velmor_utils.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/safe_links.h"

#include <fmt/format.h>

namespace VelmorSDK {

void RateController::awake() {
    load();
}

void RateController::load() {
    if (loaded_) return;
    loaded_ = true;
    if (auto stored = GameSaveData::Instance()->Load<RateCtrlSaveDate>(kSaveName)) saveData = *stored;
}

bool RateController::IsShowRate() {
    load();
    if (saveData.isRated) {
        VelmorUtils::Log("RateController not allow to rate or already rated!");
        return false;
    }
    const int ratePop = AdSdk::Instance()->GetRatePopTimes();
    bool show = false;
    if (ratePop >= 1) {
        // Asks count even when nothing is shown. With a pace of 3, asks 1 and 2 return false and
        // ask 3 returns true, then 6 and 9. The check for at least 1 also keeps the modulo from
        // dividing by zero.
        ++saveData.askedRateTime;
        Save();
        show = saveData.askedRateTime % ratePop == 0;
    }
    VelmorUtils::Log(
        fmt::format("RateController IsShowRate show = {}, saveData.askedRateTime = {}, rate_pop: {}",
                    show ? "True" : "False", saveData.askedRateTime, ratePop));
    return show;
}

void RateController::Rate(int star) {
    load();
    if (IsRatePass(star)) ShowRate();
    VelmorUtils::Log(fmt::format("RateController Rate star = {}", star));
    // Set for low ratings too: 3 stars open no store page but still end the prompts.
    saveData.isRated = true;
    Save();
}

void RateController::ShowRate() {
    OpenLink("market://details?id=" + AdSdk::packageId);
}

void RateController::SetIsRated(bool isRated) {
    load();
    saveData.isRated = isRated;
    Save();
}

void RateController::ClearRun() {
    saveData = {};
    loaded_ = false;
}

void RateController::Save() {
    GameSaveData::Instance()->Save(kSaveName, saveData);
}

} // namespace VelmorSDK
