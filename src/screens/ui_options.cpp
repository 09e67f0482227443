/*
 * Runs the options screen: sound, music and notification switches, volume sliders, cloud upload
 * and download, and ways out of the app. Each opening reads the stored settings into the switches
 * and sliders, and a change is written back through DataSetting. Music and sound share flip and
 * slide, which work on a Channel that names the nodes and settings to use. Both cloud buttons pass
 * one common check before they reach the storage manager.
 */
#include "screens/ui_options.h"

#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/ui_account_dialogs.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/data_setting.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "platform/services/android_system.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/ta_event.h"
#include "services/system/android_bridge.h"

namespace {

using VelmorGame::GameMusic;

constexpr std::string_view kName = "UIOptions";

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
bool shown(const engine::Node* node) {
    return node && node->activeSelf();
}
// The on and off looks of one switch.
void looks(engine::Node* on, engine::Node* off, bool isOn) {
    // Leaves one look active and the other inactive, which lets shown() read a switch's state back
    // from its on node.
    show(on, isOn);
    show(off, !isOn);
}
void setSlider(engine::Slider* slider, float value) {
    if (slider) slider->setValueWithoutNotify(value); // setting it must not run the slider's handler
}
DataSetting& settings() {
    return *DataSetting::Instance();
}
void changeMusic() {
    if (GameMusic::instance) GameMusic::instance->changeMusicValue();
}
void changeSound() {
    if (GameMusic::instance) GameMusic::instance->changeSoundValue();
}
} // namespace

void UIOptions::start() {
    using Action = void (UIOptions::*)();
    const std::pair<engine::Button*, Action> wiring[] = {
        {btnClose, &UIOptions::btnCloseClick},
        {btnMusic, &UIOptions::btnMusicSwitch},
        {btnSound, &UIOptions::btnSoundSwitch},
        {btnNotification, &UIOptions::btnNotificationSwitch},
        {btnUpLoad, &UIOptions::btnUpLoadClick},
        {btnDownLoad, &UIOptions::btnDownLoadClick},
        {btnEmail, &UIOptions::btnEmailClick},
        {btnQuit, &UIOptions::btnQuitGame},
        {btnTermsofUse, &UIOptions::btnPrivacyPolicyClick},
        {btnPrivacyPolicy, &UIOptions::btnPrivacyPolicyClick},
    };
    for (auto [button, action] : wiring) {
        // The action is copied under a new name because a structured binding cannot be captured
        // directly before C++20.
        if (button) button->onClick.connect([this, a = action] { (this->*a)(); });
    }
    if (MusicSlider) MusicSlider->onValueChanged.connect([this](float v) { btnMusicValue(v); });
    if (SoundSlider) SoundSlider->onValueChanged.connect([this](float v) { btnSoundValue(v); });
}

void UIOptions::btnCloseClick() {
    VelmorGame::playClick();
    Close(true);
}

void UIOptions::BeforeShow() {
    if (auto* control = UIControl::selfInstance) control->PushStack(kName);
    auto& s = settings();
    looks(soundOpen, soundClose, s.GetGameSound());
    looks(gameMusicOpen, gameMusicCLose, s.GetMusic());
    const bool notify = s.GetNotification();
    looks(notificationOpen, notificationClose, notify);
    looks(imgNotificationOpen, imgNotificationClose, notify);
    const std::string& id = GameUser::Instance().facebookUserID;
    if (fbIDText) {
        // The line is hidden for a player without an id, so the bare prefix does not show.
        fbIDText->node().setActive(!id.empty());
        fbIDText->setText("ID:" + id);
    }
    setSlider(MusicSlider, s.getMusicValue());
    setSlider(SoundSlider, s.getSoundValue());
    // Each opening makes both cloud buttons usable again, whatever an earlier transfer left them
    // as.
    OpenUploadBtn();
    OpenDownloadBtn();
    UIDialog::BeforeShow();
}

bool UIOptions::isDeveloperDevice(const std::string& developer, const std::string& device) {
    // Two unset ids are equal, so without the empty checks a missing developer id would match a
    // device whose id is not known either.
    return !developer.empty() && !device.empty() && developer == device;
}

void UIOptions::AfterShow() {
    if (isDeveloperDevice(developerDevice, VelmorGame::TAEvent::DeviceID)) {
        for (auto name : kDeveloperEvents)
            AttributionEvent::Send(name);
    }
    UIDialog::AfterShow();
}

void UIOptions::AfterClose() {
    if (auto* control = UIControl::selfInstance) {
        control->PopStack(kName);
        control->showPopUpIndex = -1;
    }
    UIDialog::AfterClose();
}

namespace {

// One of the two volume channels: its looks, its slider and its settings.
struct Channel {
    engine::Node* on;
    engine::Node* off;
    engine::Slider* slider;
    // Pointers to DataSetting members, called on settings(), so that flip and slide need not know
    // which channel they serve.
    bool (DataSetting::*isOn)();
    void (DataSetting::*setOn)(bool);
    void (DataSetting::*setVolume)(float);
    void (*change)();
};

// A switch turned on always restores full volume, not the slider's last value.
void flip(const Channel& c) {
    // The state is read from what is on screen. From on at volume 0.3, a press stores volume 0 and
    // off, and the next press stores volume 1 and on.
    const bool on = !shown(c.on);
    looks(c.on, c.off, on);
    (settings().*c.setVolume)(on ? 1.0f : 0.0f);
    setSlider(c.slider, on ? 1.0f : 0.0f);
    (settings().*c.setOn)(on);
    // Called once volume and switch are both stored, so that GameMusic can work from the new
    // values.
    c.change();
    VelmorGame::playClick();
}

// Only a change of the switch reaches it: switching music on starts its clip again, which a drag
// must not do at every step.
void slide(const Channel& c, float value) {
    // Zero is off and anything else is on. Dragging from 0.5 to 0.3 stores the volume alone,
    // reaching 0 also stores off, and moving up to 0.1 stores on again.
    const bool on = value != 0;
    looks(c.on, c.off, on);
    if (on != (settings().*c.isOn)()) (settings().*c.setOn)(on);
    (settings().*c.setVolume)(value);
    c.change();
}

Channel music(const UIOptions& o) {
    return {o.gameMusicOpen,
            o.gameMusicCLose,
            o.MusicSlider,
            &DataSetting::GetMusic,
            &DataSetting::SetMusic,
            &DataSetting::setMusicValue,
            changeMusic};
}
Channel sound(const UIOptions& o) {
    return {o.soundOpen,
            o.soundClose,
            o.SoundSlider,
            &DataSetting::GetGameSound,
            &DataSetting::SetGameSound,
            &DataSetting::setSoundValue,
            changeSound};
}

} // namespace

void UIOptions::btnMusicSwitch() {
    flip(music(*this));
}
void UIOptions::btnSoundSwitch() {
    flip(sound(*this));
}
void UIOptions::btnMusicValue(float value) {
    slide(music(*this), value);
}
void UIOptions::btnSoundValue(float value) {
    slide(sound(*this), value);
}

void UIOptions::btnNotificationSwitch() {
    // Two pairs of nodes show this one setting and have to change together. The state is read from
    // notificationOpen.
    const bool wasOn = shown(notificationOpen);
    looks(notificationOpen, notificationClose, !wasOn);
    looks(imgNotificationOpen, imgNotificationClose, !wasOn);
    VelmorGame::playClick();
    settings().SetNotification(!wasOn);
}

// Decides whether an upload or download may begin. The click plays in every case. A storage
// manager that is absent or not idle refuses without a word, a player without an account id gets
// the login dialog, and storage that is not open yet reports an error. A true result also means
// that the storage manager exists, which both callers rely on.
bool UIOptions::cloudPressAllowed() {
    VelmorGame::playClick();
    FirebaseStorageManager* storage = FirebaseStorageManager::Instance();
    if (!storage || storage->upLoadState != kIdle) return false;
    if (GameUser::Instance().facebookUserID.empty()) {
        if (auto* c = UIControl::selfInstance; c && c->uIFBLogin) c->uIFBLogin->Show(true);
        return false;
    }
    const FirebaseManager* cloud = FirebaseManager::Instance();
    if (!cloud || !cloud->open_firebase_storage) {
        storage->OUtputError("Not Ready Yet");
        return false;
    }
    return true;
}

void UIOptions::btnUpLoadClick() {
    if (!cloudPressAllowed()) return;
    FirebaseStorageManager* storage = FirebaseStorageManager::Instance();
    // Set before the upload starts, because CloseUploadBtn does nothing in any other state and
    // would leave the button pressable.
    storage->upLoadState = kPlayersUpload;
    storage->ForceStoreUserData();
}

void UIOptions::btnDownLoadClick() {
    if (!cloudPressAllowed()) return;
    FirebaseStorageManager::Instance()->ResumeUserData();
}

void UIOptions::btnEmailClick() {
    VelmorGame::playClick();
    if (AndroidBridge::Instance) AndroidBridge::Instance->GotoEmail();
}

void UIOptions::btnQuitGame() {
    // The press opens the confirm dialog and quits nothing by itself.
    if (auto* c = UIControl::selfInstance; c && c->uIDeleteConfirm) c->uIDeleteConfirm->Show(true);
}

// The browser is the device's.
void UIOptions::btnPrivacyPolicyClick() {
    if (AndroidBridge::callHander && !privacyPolicyUrl.empty())
        AndroidBridge::callHander->openUrl(privacyPolicyUrl);
}

void UIOptions::SwitchUploadingAnim(bool on) {
    show(processObj, on);
    show(uplaodingObj, on);
    // The other direction's picture is hidden whether on is true or false, so the two do not show
    // together.
    show(downloadObj, false);
}

void UIOptions::SwitchDownloadingAnim(bool on) {
    show(processObj, on);
    show(downloadObj, on);
    show(uplaodingObj, false);
}

namespace {
void cloudButton(engine::Button* button, engine::Node* canClick, engine::Node* done, bool ready) {
    // Look and touch change together, so a button that looks done cannot be pressed.
    looks(canClick, done, ready);
    if (button) button->interactable = ready;
}
} // namespace

void UIOptions::CloseUploadBtn() {
    const FirebaseStorageManager* storage = FirebaseStorageManager::Instance();
    // Only an upload started from this screen's button marks it as done; in any other state the
    // button is left as it is.
    if (!storage || storage->upLoadState != kPlayersUpload) return;
    cloudButton(btnUpLoad, upLoadCanClick, upLoadDone, false);
}
void UIOptions::CloseDownloadBtn() {
    cloudButton(btnDownLoad, downLoadCanClick, downLoadDone, false);
}
void UIOptions::OpenUploadBtn() {
    cloudButton(btnUpLoad, upLoadCanClick, upLoadDone, true);
}
void UIOptions::OpenDownloadBtn() {
    cloudButton(btnDownLoad, downLoadCanClick, downLoadDone, true);
}
