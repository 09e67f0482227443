#pragma once

#include "foundation/ui_dialog.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Node;
class Slider;
class Text;
} // namespace engine

// The settings dialog: sound, music and notification switches and volumes, the player's cloud upload
// and download with their progress, support mail, the delete-data confirmation and the privacy policy.
class UIOptions : public VelmorGame::UIDialog {
public:
    static constexpr int kIdle = -1;
    static constexpr int kPlayersUpload = 1;
    static constexpr std::array<std::string_view, 10> kDeveloperEvents{
        "af_lv100", "af_lv120", "af_lv150", "af_lv180", "af_lv200",
        "af_lv250", "af_lv300", "af_lv350", "af_lv400", "af_lv500"};

    // Settings of the game: the developer's test device and the privacy policy's address.
    std::string developerDevice;
    std::string privacyPolicyUrl;

    engine::Button *btnMusic = nullptr, *btnSound = nullptr, *btnNotification = nullptr;
    engine::Slider *MusicSlider = nullptr, *SoundSlider = nullptr;
    engine::Node *gameMusicOpen = nullptr, *gameMusicCLose = nullptr;
    engine::Node *soundOpen = nullptr, *soundClose = nullptr;
    engine::Node *notificationOpen = nullptr, *notificationClose = nullptr;
    engine::Node *imgNotificationOpen = nullptr, *imgNotificationClose = nullptr;
    engine::Button *btnUpLoad = nullptr, *btnDownLoad = nullptr;
    engine::Node *upLoadCanClick = nullptr, *upLoadDone = nullptr;
    engine::Node *downLoadCanClick = nullptr, *downLoadDone = nullptr;
    engine::Node *processObj = nullptr, *uplaodingObj = nullptr, *downloadObj = nullptr;
    engine::Text* fbIDText = nullptr;
    engine::Button *btnClose = nullptr, *btnQuit = nullptr, *btnEmail = nullptr;
    engine::Button *btnTermsofUse = nullptr, *btnPrivacyPolicy = nullptr;

    void start() override;

    void btnCloseClick();
    void btnMusicSwitch();
    void btnSoundSwitch();
    void btnNotificationSwitch();
    void btnMusicValue(float value);
    void btnSoundValue(float value);
    void btnUpLoadClick();
    void btnDownLoadClick();
    void btnEmailClick();
    void btnQuitGame();
    void btnPrivacyPolicyClick();

    // Driven by the cloud-save manager.
    void SwitchUploadingAnim(bool show);
    void SwitchDownloadingAnim(bool show);
    void CloseUploadBtn();
    void CloseDownloadBtn();
    void OpenUploadBtn();
    void OpenDownloadBtn();

    // The developer's device: a set identifier equal to a known device id. Empty matches nobody.
    static bool isDeveloperDevice(const std::string& developer, const std::string& device);

    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;

    static UIOptions& build(engine::Node& canvas);

private:
    // Common steps of both cloud buttons; false when the press stops here.
    bool cloudPressAllowed();
};
