/*
 * Passes named calls with text arguments from the game to the bound system object. Without a bound
 * object the calls return quietly, and standard exceptions end here instead of reaching the
 * caller.
 */
#include "services/system/android_bridge.h"

#include "foundation/player/game_user.h"
#include "platform/services/android_system.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ta_event.h"

#include <spdlog/spdlog.h>

AndroidBridge::~AndroidBridge() {
    // Only the current holder clears the pointer, so destroying an older bridge leaves a newer one
    // in place.
    if (Instance == this) Instance = nullptr;
}

void AndroidBridge::start() {
    objName = node().name();
    AndroidInit();
}

void AndroidBridge::AndroidInit() {
    FuncCall("Init", {});
}

void AndroidBridge::FuncCall(const std::string& methodName, const std::vector<std::string>& param) {
    if (!callHander) return;
    // LocalAndroidSystem throws when no support address is set; caught here, that still lets
    // GotoEmail send its two events.
    try {
        callHander->call(methodName, param);
    } catch (const std::exception& e) {
        spdlog::error("call sdk get exception methodName:{} message: {}", methodName, e.what());
    }
}

// Differs from FuncCall only in that a failure leaves no log line.
void AndroidBridge::FuncCallStatic(const std::string& methodName, const std::vector<std::string>& param) {
    if (!callHander) return;
    try {
        callHander->call(methodName, param);
    } catch (const std::exception&) {
    }
}

std::string AndroidBridge::EmailBody() {
    const auto& user = GameUser::Instance();
    // Version 12 at progress 34 reads "VERSION: 12_34".
    return "\n\n\n\nVERSION: " + std::to_string(user.version) + "_" + std::to_string(user.levelProcress) +
           "\n" + VelmorGame::TAEvent::DeviceID + "\nFbId: " + user.facebookUserID;
}

void AndroidBridge::GotoEmail() {
    FuncCall("GotoEmail", {EmailBody()});
    AttributionEvent::Send("af_contact", {{"btn_contact", std::string{"click"}}});
    FirebaseEvent::OnEvent("fa_contact", {{"btn_contact", std::string{"click"}}});
}

void AndroidBridge::RrestartGame() {
    FuncCall("RestartApp", {});
    spdlog::info("FirebaseStorageTest  重启游戏");
}
