/*
 * Plays the options dialog through its public handlers: cloud upload and download, the volume
 * sliders and switches, the pop-up bookkeeping and the developer events. The fixture borrows out
 * its own local store and save file to the storage manager through static pointers, so cloud work
 * needs no network. A button press starts the work, the answers wait in the main queue, and
 * frames() delivers them before the checks. The upload state, the settings and the device id are
 * process-wide, which is why SetUp and TearDown both put such state back.
 */
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/ui_account_dialogs.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/data_setting.h"
#include "platform/local/local_cloud_file_store.h"
#include "platform/main_queue.h"
#include "platform/storage/save_file.h"
#include "platform/temp_folder.h"
#include "screen_fixture.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "services/analytics/ta_event.h"

namespace {

class OptionsScreen : public ScreenTest {
protected:
    // The base SetUp has to come first, since the canvas and the controller are used right after
    // it. The login and network dialogs are built as well because the cloud buttons lead to them:
    // login when there is no account, the network dialog for the "Not Ready Yet" message.
    void SetUp() override {
        ScreenTest::SetUp();
        DataSetting::Instance()->InitData();
        options = &UIOptions::build(canvas->node());
        control->uIOptions = options;
        control->uIFBLogin = &UIFBLogin::build(canvas->node());
        control->uINet = &UINet::build(canvas->node());
        // The cloud save over a local file store, whose answers come on later frames.
        platform::MainQueue::clear();
        FirebaseStorageManager::ResetForTests();
        // Idle is written out because 0 is a real state, the daily upload, during which both cloud
        // buttons do nothing.
        storage().upLoadState = UIOptions::kIdle;
        FirebaseStorageManager::fileStore = &store;
        FirebaseStorageManager::saveFile = &file;
        FirebaseManager::Instance()->open_firebase_storage = true;
        user().facebookUserID = "100000000000001";
    }
    // The two static pointers refer to members of this fixture, so they are cleared before those
    // members are destroyed; a later test would otherwise reach a dead store. The queue is emptied
    // too, so that no leftover answer runs in the next test.
    void TearDown() override {
        FirebaseStorageManager::fileStore = nullptr;
        FirebaseStorageManager::saveFile = nullptr;
        FirebaseManager::Instance()->open_firebase_storage = false;
        FirebaseStorageManager::ResetForTests();
        platform::MainQueue::clear();
        VelmorGame::TAEvent::DeviceID.clear();
        ScreenTest::TearDown();
    }
    // The queue runs before the frame, so an answer that arrived is already applied when the
    // screen updates. A cloud operation takes several answers in a row, hence the tests pass 5
    // frames rather than one.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::MainQueue::runPending();
            frame();
        }
    }
    FirebaseStorageManager& storage() { return *FirebaseStorageManager::Instance(); }
    // The network message shown since the last look, taken down.
    std::string shown() { return std::exchange(control->uINet->information, {}); }
    void open() {
        options->Show(false);
        frame();
    }
    DataSetting& settings() { return *DataSetting::Instance(); }

    UIOptions* options = nullptr;
    // Declaration order matters: members are built top to bottom, and both the save file and the
    // store take their paths from these folders. Destruction runs the other way, so the folders
    // outlive their users.
    TempFolder cloud, device;
    platform::SaveFile file{device / "letterwing.save"};
    platform::local::LocalCloudFileStore store{cloud.path()};
};

} // namespace

TEST_F(OptionsScreen, OnlyOneUploadRunsAndNoneDuringTheDailyOne) {
    open();
    options->btnUpLoadClick();
    EXPECT_EQ(storage().upLoadState, UIOptions::kPlayersUpload);
    // No frame has passed since the first press, so that upload is still waiting in the queue. The
    // single success counted below shows that this press started nothing.
    options->btnUpLoadClick(); // while the first is still checking the cloud
    frames(5);
    EXPECT_EQ(count("upload_storage_successed"), 1);
    EXPECT_EQ(storage().upLoadState, UIOptions::kIdle);
    EXPECT_TRUE(options->upLoadDone->activeSelf()) << "the player's own upload is done";
    storage().upLoadState = 0; // the daily upload
    options->btnUpLoadClick();
    options->btnDownLoadClick();
    frames(5);
    // The count covers the whole test, so 1 is still the first upload and the press during the
    // daily one added none.
    EXPECT_EQ(count("upload_storage_successed"), 1);
    EXPECT_EQ(count("download_storage_failed"), 0);
    EXPECT_FALSE(options->downloadObj->activeSelf()) << "no download started";
    EXPECT_EQ(shown(), "");
}

TEST_F(OptionsScreen, CloudButtonsNeedAnAccountAndTheRemoteSwitch) {
    open();
    user().facebookUserID.clear();
    watchDialogs();
    options->btnUpLoadClick();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIFBLogin"}));
    // Closed first, so that the download press has to open the login by itself.
    control->uIFBLogin->Close(false);
    frame();
    options->btnDownLoadClick();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIFBLogin"}));
    user().facebookUserID = "100000000000001";
    FirebaseManager::Instance()->open_firebase_storage = false;
    options->btnDownLoadClick();
    options->btnUpLoadClick();
    EXPECT_EQ(shown(), "Not Ready Yet");
    frames(5);
    // Counts can't be negative, so a sum of 0 means that neither event was sent.
    EXPECT_EQ(count("upload_storage_successed") + count("download_storage_failed"), 0);
    EXPECT_EQ(storage().upLoadState, UIOptions::kIdle);
}

TEST_F(OptionsScreen, DoneLooksLastUntilTheNextOpening) {
    open();
    options->CloseUploadBtn(); // no upload of the player's own runs
    EXPECT_TRUE(options->btnUpLoad->interactable);
    options->btnUpLoadClick();
    frames(5);
    // Called directly, without a download: unlike CloseUploadBtn above, it shows its done look
    // regardless.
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

// Switching off stores volume 0 and switching on stores 1, so the earlier 0.3 is lost. The slider
// has to follow to 1, or it would disagree with the stored setting.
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
    // Dragging to 0 counts as switching off: the flag and the icon change along with the volume.
    options->SoundSlider->setValue(0);
    EXPECT_FALSE(settings().GetGameSound());
    EXPECT_TRUE(options->soundClose->activeSelf());
}

TEST_F(OptionsScreen, OpeningShowsTheStoredSettingsWithoutChangingThem) {
    settings().SetMusic(true);
    // A volume of 0 with music still on is the delicate case: had filling in the slider acted like
    // a drag to 0, merely opening the dialog could have switched music off.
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
    // The button's close is animated, so it gets 30 frames, where Close(false) elsewhere gets by
    // with one.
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
    // Two unset ids are equal as strings, yet opening must not send the developer events.
    options->developerDevice = "";
    VelmorGame::TAEvent::DeviceID.clear();
    open();
    EXPECT_EQ(count("af_lv100"), 0);
    options->Close(false);
    frame();
    options->developerDevice = "dev-7";
    VelmorGame::TAEvent::DeviceID = "dev-7";
    open();
    // An exact size also proves that the first opening sent nothing. It is an ASSERT because
    // front() and back() on an empty list are undefined.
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
    // Being active in the hierarchy takes active parents too, so this fails if the animation sits
    // under a hidden node.
    EXPECT_TRUE(options->uplaodingObj->activeInHierarchy());
}
