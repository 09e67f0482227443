#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/data_setting.h"
#include "screen_fixture.h"
#include "screens/ui_options.h"

namespace {

class OptionsScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DataSetting::Instance()->InitData();
        options = &UIOptions::build(canvas->node());
        control->uIOptions = options;
        UIOptions::links = {};
        UIOptions::links.open = [this](std::string_view d) { opened.emplace_back(d); };
        UIOptions::links.uploadState = [this] { return state; };
        UIOptions::links.setUploadState = [this](int s) { state = s; };
        UIOptions::links.forceStore = [this] { ++uploads; };
        UIOptions::links.resume = [this] { ++downloads; };
        UIOptions::links.storageOpen = [this] { return storageOn; };
        UIOptions::links.outputError = [this](std::string_view e) { errors.emplace_back(e); };
        user().facebookUserID = "fb-1";
    }
    void TearDown() override {
        UIOptions::links = {};
        ScreenTest::TearDown();
    }
    void open() {
        options->Show(false);
        frame();
    }
    DataSetting& settings() { return *DataSetting::Instance(); }

    UIOptions* options = nullptr;
    int state = UIOptions::kIdle;
    int uploads = 0, downloads = 0;
    bool storageOn = true;
    std::vector<std::string> errors;
};

} // namespace

TEST_F(OptionsScreen, OnlyOneUploadRunsAndNoneDuringTheDailyOne) {
    open();
    options->btnUpLoadClick();
    options->btnUpLoadClick();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(state, UIOptions::kPlayersUpload);
    state = 0; // the daily upload
    options->btnUpLoadClick();
    options->btnDownLoadClick();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(downloads, 0);
}

TEST_F(OptionsScreen, CloudButtonsNeedAnAccountAndTheRemoteSwitch) {
    open();
    user().facebookUserID.clear();
    options->btnUpLoadClick();
    options->btnDownLoadClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"UIFBLogin", "UIFBLogin"}));
    user().facebookUserID = "fb-1";
    storageOn = false;
    options->btnDownLoadClick();
    EXPECT_EQ(errors, (std::vector<std::string>{"Not Ready Yet"}));
    EXPECT_EQ(uploads + downloads, 0);
    EXPECT_EQ(state, UIOptions::kIdle);
}

TEST_F(OptionsScreen, DoneLooksLastUntilTheNextOpening) {
    open();
    options->CloseUploadBtn(); // no upload of the player's own runs
    EXPECT_TRUE(options->btnUpLoad->interactable);
    options->btnUpLoadClick();
    options->CloseUploadBtn();
    options->CloseDownloadBtn();
    EXPECT_FALSE(options->btnUpLoad->interactable);
    EXPECT_TRUE(options->upLoadDone->activeSelf());
    EXPECT_TRUE(options->downLoadDone->activeSelf());
    EXPECT_FALSE(options->downLoadCanClick->activeSelf());
    options->Close(false);
    frame();
    open();
    EXPECT_TRUE(options->btnUpLoad->interactable && options->btnDownLoad->interactable);
    EXPECT_FALSE(options->downLoadDone->activeSelf());
}

TEST_F(OptionsScreen, MusicBackOnIsFullVolumeWhateverTheSliderWas) {
    open();
    options->MusicSlider->setValue(0.3f); // a drag runs the handler
    EXPECT_FLOAT_EQ(settings().getMusicValue(), 0.3f);
    options->btnMusicSwitch();
    EXPECT_FALSE(settings().GetMusic());
    EXPECT_EQ(settings().getMusicValue(), 0);
    options->btnMusicSwitch();
    EXPECT_TRUE(settings().GetMusic());
    EXPECT_EQ(settings().getMusicValue(), 1);
    EXPECT_EQ(options->MusicSlider->value(), 1);
    options->SoundSlider->setValue(0);
    EXPECT_FALSE(settings().GetGameSound());
    EXPECT_TRUE(options->soundClose->activeSelf());
}

TEST_F(OptionsScreen, OpeningShowsTheStoredSettingsWithoutChangingThem) {
    settings().SetMusic(true);
    settings().setMusicValue(0); // music on at no volume
    settings().SetNotification(false);
    open();
    EXPECT_TRUE(settings().GetMusic());
    EXPECT_TRUE(options->gameMusicOpen->activeSelf());
    EXPECT_TRUE(options->notificationClose->activeSelf());
    options->btnNotificationSwitch();
    EXPECT_TRUE(settings().GetNotification());
    EXPECT_TRUE(options->notificationOpen->activeSelf());
}

TEST_F(OptionsScreen, ClosingFreesThePopUpIndexAndTheStack) {
    control->showPopUpIndex = UIHome::Options;
    open();
    EXPECT_EQ(control->UIStack.back(), "UIOptions");
    options->btnCloseClick();
    frame(30);
    EXPECT_EQ(control->showPopUpIndex, -1);
    EXPECT_TRUE(control->UIStack.empty());
}

TEST_F(OptionsScreen, OnlyASetDeveloperIdMatchesItsDevice) {
    struct Case {
        const char *developer, *device;
        bool match;
    };
    for (const Case& c : {Case{"", "", false}, Case{"", "abc", false}, Case{"abc", "", false},
                          Case{"abc", "abd", false}, Case{"abc", "abc", true}}) {
        EXPECT_EQ(UIOptions::isDeveloperDevice(c.developer, c.device), c.match)
            << c.developer << "/" << c.device;
    }
    options->developerDevice = "";
    UIOptions::links.deviceId = [] { return std::string{}; };
    open();
    EXPECT_EQ(count("af_lv100"), 0);
    options->Close(false);
    frame();
    options->developerDevice = "dev-7";
    UIOptions::links.deviceId = [] { return std::string{"dev-7"}; };
    open();
    ASSERT_EQ(sink.calls.size(), UIOptions::kDeveloperEvents.size());
    EXPECT_EQ(sink.calls.front().name, "af_lv100");
    EXPECT_EQ(sink.calls.back().name, "af_lv500");
}

TEST_F(OptionsScreen, DrawsOverHome) {
    const glm::ivec2 size{1080, 1920};
    resize(size);
    home->Show(false);
    options->Show(true);
    frame(40);
    options->SwitchUploadingAnim(true);
    frame();
    ASSERT_FALSE(shoot("options", size).empty());
    EXPECT_TRUE(options->uplaodingObj->activeInHierarchy());
}
