/*
 * Offers a panel for the ad test settings and a frame-rate display. Wire loads the stored settings
 * into the widgets, and CommitData writes them back to the same keys. ShowFPS works apart from the
 * panel, averaging frames over an interval.
 */
#include "services/dev/dev_toolkit.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/local_store.h"
#include "platform/preferences.h"
#include "platform/services/android_system.h"
#include "services/ads/ad_logic_manager.h"
#include "services/ads/safe_links.h"
#include "services/ads/sdk_control.h"

#include <fmt/format.h>

void DevToolkit::awake() {
    Wire();
}

void DevToolkit::Wire() {
    // Runs once, and a call before the widgets exist leaves wired_ false, so it can be repeated.
    // The commit button stands for the whole set: the other widgets must exist when it does.
    if (wired_ || !btnCommit) return;
    wired_ = true;
    btnCommit->onClick.connect([this] { CommitData(); });
    btnClear->onClick.connect([this] { ClearCache(); });
    auto& prefs = foundation::LocalStore::get();
    // Set without notifying, so loading a stored value does not look like a user's tap.
    tgForTest->setIsOnWithoutNotify(prefs.getInt(SDKControl::kTestAd, 0) == 1);
    tgAdmobBidding->setIsOnWithoutNotify(prefs.getInt(SDKControl::kTestBidding, 0) == 1);
    inputHash->setText(prefs.getString(SDKControl::kTestDeviceHash, ""));
}

void DevToolkit::CommitData() {
    auto& prefs = foundation::LocalStore::get();
    prefs.setInt(SDKControl::kTestAd, tgForTest->isOn() ? 1 : 0);
    prefs.setInt(SDKControl::kTestBidding, tgAdmobBidding->isOn() ? 1 : 0);
    // An empty field keeps the stored hash, so it cannot be erased from here.
    if (!inputHash->text().empty()) prefs.setString(SDKControl::kTestDeviceHash, inputHash->text());
    node().setActive(false);
}

void DevToolkit::ClearCache() {
    VelmorSDK::AdLogicManager::Instance()->ResetCMP();
    // Quitting comes after the reset; without a bound system the app keeps running.
    if (VelmorSDK::SystemLink::system) VelmorSDK::SystemLink::system->quit();
}

void ShowFPS::start() {
    now_ = 0;
    f_LastInterval = 0;
    i_Frames = 0;
}

void ShowFPS::update(float dt) {
    now_ += dt;
    ++i_Frames;
    const double elapsed = now_ - f_LastInterval;
    if (elapsed <= f_UpdateInterval) return;
    // Averages over the real elapsed time, not the nominal interval: 30 frames in 0.6 seconds show
    // as FPS:50.00.
    f_Fps = static_cast<float>(i_Frames / elapsed);
    i_Frames = 0;
    f_LastInterval = static_cast<float>(now_);
    if (label) label->setText(fmt::format("FPS:{:.2f}", f_Fps));
}
