/*
 * Moves a player's profile between two save files by way of a folder that plays the cloud, and
 * checks when a backup is refused, restored or reported as failed. device selects the save file
 * and makes a manager, userUpload and ResumeUserData start the transfers, and frames delivers the
 * service's answers, so results that need the store are checked only after it. The outcome is read
 * from the network dialog's text. There is a single GameUser, so a test becomes another device by
 * overwriting that profile's fields.
 */
#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud_fixture.h"
#include "foundation/app/ui_control.h"
#include "platform/local/local_cloud_file_store.h"
#include "platform/storage/files.h"
#include "platform/storage/save_file.h"
#include "screens/ui_net.h"

using platform::SaveFile;
using platform::local::LocalCloudFileStore;
using Manager = FirebaseStorageManager;

namespace {

class CloudSaveTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        FirebaseManager::Instance()->open_firebase_storage = true;
        FirebaseManager::Instance()->load_config_done = true;
        Manager::links = {};
        // The controller, stopped, shows the messages on its network dialog.
        auto& controlNode = scene.create("UIControl");
        // Inactive before the component is added, and its routines stopped right after, so that no
        // start-up routine of the controller runs along with the test's frames. Only its uINet is
        // needed here.
        controlNode.setActive(false);
        auto& control = controlNode.add<UIControl>();
        scene.routines().stopAll(controlNode);
        net = &scene.create("UINet").add<UINet>();
        control.uINet = net;
        UIControl::selfInstance = &control;
        // Counts restarts instead of performing them, so the test can go on and check when they
        // come.
        Manager::links.restartGame = [this] { ++restarts; };
        Manager::fileStore = &store;
        user().facebookUserID = "100000000000001";
    }
    void TearDown() override {
        // These are statics that point into this fixture. Left in place, they would dangle once
        // the test object is gone.
        Manager::links = {};
        UIControl::selfInstance = nullptr;
        Manager::fileStore = nullptr;
        Manager::saveFile = nullptr;
        FirebaseManager::Instance()->open_firebase_storage = false;
        CloudTest::TearDown();
    }
    // A device: its own save file, and a manager on its own object.
    Manager& device(SaveFile& file) {
        // saveFile is shared by all managers, so the latest call decides which file is used, even
        // by a manager made earlier. Call this again before switching devices.
        Manager::saveFile = &file;
        auto& manager = scene.create("FirebaseStorageManager").add<Manager>();
        return manager;
    }
    void userUpload(Manager& m) {
        // Must be set before the call, as it marks the upload as the player's own. The daily
        // upload goes through without a message.
        m.upLoadState = Manager::PlayersUpload;
        m.ForceStoreUserData();
        frames(5);
    }
    void progress(int level, int quote, int points) {
        // The three figures by which a profile is compared with its backup.
        user().levelProcress = level;
        user().quoteLevelProcess = quote;
        user().Brilliance = points;
    }

    TempFolder folderA, folderB;
    // Members are built in the order of declaration and destroyed in reverse, so the files have to
    // stand after the folders whose paths they use.
    SaveFile fileA{folderA / "letterwing.save"}, fileB{folderB / "letterwing.save"};
    LocalCloudFileStore store{cloud.path()};
    // The message shown since the last look, taken down.
    std::string shown() { return std::exchange(net->information, {}); }
    UINet* net = nullptr;
    int restarts = 0;
};

TEST_F(CloudSaveTest, ABackupMovesToASecondDeviceAndKeepsItsContest) {
    auto& a = device(fileA);
    progress(40, 7, 900);
    user().userName = "Ann";
    userUpload(a);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(a.upLoadState, Manager::Idle);
    EXPECT_EQ(fileA.load("SdkUserInfo"), std::string{Manager::kDefaultRateRecord})
        << "both entries go in even before the rating prompt has saved anything";
    ASSERT_NE(find("upload_storage_successed"), nullptr);

    // The second device: less progress, a contest of its own.
    progress(3, 0, 20);
    // Overwrites the one profile in memory, so that the name and level seen after the resume can
    // only have come from the cloud.
    user().userName = "New";
    user().spellScore = 77;
    user().isInChampionshipVidizOvi = true;
    auto& b = device(fileB);
    b.ResumeUserData();
    frames(5);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(user().userName, "Ann");
    EXPECT_EQ(user().levelProcress, 40);
    EXPECT_EQ(user().spellScore, 77) << "the contest stays with the device";
    EXPECT_TRUE(user().isInChampionshipVidizOvi);
    EXPECT_EQ(prefs.getString("RateCtrlSaveDate", ""), Manager::kDefaultRateRecord);
    // A finished restore leaves no backup file behind.
    EXPECT_FALSE(std::filesystem::exists(fileB.backupPath()));
    EXPECT_EQ(restarts, 0);
    // Runs int(0.6 * 60) + 1 = 37 frames. With the 5 before them that is 0.7 s, past the half
    // second.
    seconds(0.6f);
    EXPECT_EQ(restarts, 1) << "the game restarts half a second later";
}

TEST_F(CloudSaveTest, LessProgressThanTheCloudIsNeverUploaded) {
    auto& a = device(fileA);
    progress(40, 7, 900);
    userUpload(a);
    ASSERT_EQ(shown(), "");

    // Each row is one lower in a single figure and equal in the other two, so any one of them is
    // enough to refuse the upload.
    struct Case {
        int level, quote, points;
    } lower[] = {{39, 7, 900}, {40, 6, 900}, {40, 7, 899}};
    for (const auto& c : lower) {
        for (auto* file : {&fileA, &fileB}) { // against its own last upload, and against the cloud
            shown();
            auto& m = device(*file);
            progress(c.level, c.quote, c.points);
            userUpload(m);
            EXPECT_EQ(shown(), "Local Save Error");
            EXPECT_EQ(m.upLoadState, Manager::Idle);
        }
    }
    // The refusal comes before anything is written locally, so the second device's file still has
    // no profile entry.
    EXPECT_FALSE(fileB.keyExists("UserInfo"));
}

// A save file holding these entries, as a device would have uploaded it.
std::string backupOf(const std::string& profile, const std::string& rate) {
    // The content goes through a real SaveFile to get its true format, and is returned as bytes
    // because the file and its folder are local to this function.
    TempFolder folder;
    SaveFile file{folder / "letterwing.save"};
    EXPECT_TRUE(file.save("UserInfo", profile) && file.save("SdkUserInfo", rate));
    return platform::readFile(file.path()).value_or("");
}

// A profile as this game writes it with one field replaced by raw JSON.
std::string profileWith(const std::string& field, const std::string& raw) {
    // Cuts from behind the key's colon to the next comma or brace, so "levelProcress":5 becomes
    // "levelProcress":"lots". The field has to be present and its old value must contain neither
    // character.
    std::string profile = GameUser::GetMyDataWithJson();
    const std::string key = "\"" + field + "\":";
    const auto at = profile.find(key) + key.size();
    const auto end = profile.find_first_of(",}", at);
    return profile.replace(at, end - at, raw);
}

TEST_F(CloudSaveTest, ABackupThatDoesNotReadChangesNothing) {
    auto& b = device(fileB);
    progress(40, 7, 900);
    // Taken at level 40, before the device drops to 5, so applying even part of the truncated copy
    // would show in the level check.
    const std::string good =
        backupOf(GameUser::GetMyDataWithJson(), std::string{Manager::kDefaultRateRecord});
    progress(5, 0, 50);
    ASSERT_TRUE(fileB.save("UserInfo", GameUser::GetMyDataWithJson()));
    const auto before = platform::readFile(fileB.path());
    prefs.setString("RateCtrlSaveDate", R"({"askedRateTime":3,"isRated":true})");

    // The cases go inwards: the container, its two entries, then single fields. The bad rating
    // record comes with a valid profile, so both entries have to be checked before either is
    // applied. 1e40 is a valid JSON number that fits no integer.
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"not a save file", "garbage"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"a profile that is not JSON", backupOf("{not json", "{}")},
        {"no rating record", R"({"UserInfo":"{}"})"},
        {"a rating record that is not JSON", backupOf(GameUser::GetMyDataWithJson(), "rated?")},
        {"a profile without its progress", backupOf("{}", "{}")},
        {"a level of the wrong type", backupOf(profileWith("levelProcress", R"("lots")"), "{}")},
        {"coins beyond any count", backupOf(profileWith("GameMoney", "1e40"), "{}")},
        {"a name that is a number", backupOf(profileWith("userName", "7"), "{}")},
    };
    for (const auto& c : cases) {
        shown();
        ASSERT_TRUE(platform::writeFileAtomically(folderA / "cloud.bin", c.content));
        // Puts the content straight into the store under this account's object name, bypassing the
        // manager's own checks. The two frames let it arrive before the resume asks for it.
        store.upload("user_game_data/fb_100000000000001.bin", folderA / "cloud.bin", {}, {});
        frames(2);
        b.ResumeUserData();
        frames(5);
        EXPECT_EQ(shown(), "Download Failed") << c.what;
        EXPECT_TRUE(platform::readFile(fileB.path()) == before) << c.what;
        EXPECT_EQ(user().levelProcress, 5) << c.what;
        EXPECT_EQ(prefs.getString("RateCtrlSaveDate", ""), R"({"askedRateTime":3,"isRated":true})") << c.what;
        EXPECT_FALSE(b.resuming);
        EXPECT_FALSE(std::filesystem::exists(fileB.backupPath())) << c.what;
    }
    // A restart follows a successful resume by half a second, so its absence only means something
    // after a longer wait.
    seconds(1);
    EXPECT_EQ(restarts, 0);
}

TEST_F(CloudSaveTest, EachFailureShowsItsMessage) {
    auto& a = device(fileA);
    progress(10, 0, 100);

    // Nothing has been uploaded yet. A missing backup has its own message, apart from a failed
    // download.
    a.ResumeUserData();
    frames(5);
    EXPECT_EQ(shown(), "No Progress");

    shown();
    store.delivery().setFailing(true);
    userUpload(a); // the check already fails on the metadata read
    EXPECT_EQ(shown(), "Local Save Error");

    shown();
    a.upLoadState = Manager::PlayersUpload;
    // Called directly, without the comparison that ForceStoreUserData starts with, so that the
    // failure reaches the upload itself.
    a.UploadUserData();
    frames(5);
    EXPECT_EQ(shown(), "Upload Failed");
    EXPECT_EQ(a.upLoadState, Manager::Idle);
    store.delivery().setFailing(false);

    shown();
    Manager::links.internetReachable = [] { return false; };
    userUpload(a);
    EXPECT_EQ(shown(), "Internet Error");
    // No frames are run before the check: being offline is noticed within the call, before any
    // request.
    a.ResumeUserData();
    EXPECT_EQ(shown(), "Internet Error");
    Manager::links.internetReachable = {};

    // The id becomes part of the cloud file's name, so an empty one, or one with a slash or dots
    // that would lead to another path, is refused.
    for (const char* id : {"", "../x", "a/b", ".."}) {
        shown();
        user().facebookUserID = id;
        userUpload(a);
        EXPECT_EQ(shown(), "Account Status Error") << id;
        a.ResumeUserData();
        EXPECT_EQ(shown(), "Account Status Error") << id;
    }
}

TEST_F(CloudSaveTest, TheDailyUploadIsSilentAndTriedOncePerDay) {
    auto& a = device(fileA);
    store.delivery().setFailing(true);
    a.CheckUploadDay();
    seconds(1);
    // The day is recorded although the upload failed, which is what prevents another try before
    // the date changes. Month and day are written without leading zeros.
    EXPECT_EQ(user().lastUploadDay, "2027:1:7");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(a.upLoadState, Manager::Idle);

    store.delivery().setFailing(false);
    // Cleared so that the zero below covers the second call alone, not the failure reported by the
    // first.
    sink.calls.clear();
    a.CheckUploadDay();
    seconds(1);
    EXPECT_EQ(count("upload_storage_successed") + count("upload_storage_failed"), 0) << "not again today";

    setNow(2027, 1, 8, 9);
    a.CheckUploadDay();
    seconds(1);
    ASSERT_NE(find("upload_storage_successed"), nullptr);
    EXPECT_EQ(std::get<std::string>(param(*find("upload_storage_successed"), "upload_type")), "daily");
}

TEST_F(CloudSaveTest, FriendsMetadataIsReadWithoutTheFile) {
    auto& a = device(fileA);
    progress(12, 3, 450);
    user().accumPerMonth = 60;
    user().lastLoginMonth = "2027:1";
    user().facebookUserName = "Ann F";
    userUpload(a);

    // Every read ends, found or not.
    bool& done = FacebookSDKManager::Instance()->isGetFriendMetaDataDone;
    std::vector<std::pair<std::string, UserMetaData>> read;
    // The player's own id, one without a backup, one that leads out of the folder and an empty
    // one. Only the first reaches the callback, but the flag has to be set for all four, or
    // whoever waits on it would never go on.
    for (const char* id : {"100000000000001", "100000000000009", "../100000000000001", ""}) {
        done = false;
        a.LoadUserBaseDataWithId(
            id, [&](const std::string& id, const UserMetaData& m) { read.emplace_back(id, m); });
        frames(5);
        EXPECT_TRUE(done) << id;
    }
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].second.userName, "Ann F");
    EXPECT_EQ(read[0].second.brilliance, 450);
    EXPECT_EQ(read[0].second.lastloginmonth, "2027:1");
    // Three reads fail but only two are reported.
    EXPECT_EQ(count("download_friend_metadata_failed"), 2);
}

// Every twelfth newly won level, the backup's progress figures follow the player.
TEST_F(CloudSaveTest, WonLevelsUploadTheProgressFiguresEveryTwelveLevels) {
    FirebaseManager::Instance()->open_firebase_storage = true;
    auto& a = device(fileA);
    progress(12, 3, 450);
    userUpload(a);
    // Reads the figures back through the friends' path. The callback writes to a local variable,
    // so the answer must arrive within these five frames.
    auto stored = [&a, this] {
        UserMetaData read;
        a.LoadUserBaseDataWithId(user().facebookUserID,
                                 [&](const std::string&, const UserMetaData& m) { read = m; });
        frames(5);
        return read;
    };
    // Eleven wins take the level from 12 to 23 and the cloud still says 12; the twelfth makes it
    // 24 and sends the figures.
    for (int i = 0; i < 11; ++i)
        user().passLevel(user().levelProcress);
    frames(5);
    EXPECT_EQ(stored().classicLevel, 12) << "not yet";
    user().passLevel(user().levelProcress);
    frames(5);
    ASSERT_NE(find("upload_metadata_successed"), nullptr);
    const UserMetaData after = stored();
    EXPECT_EQ(after.classicLevel, 24);
    EXPECT_EQ(after.brilliance, user().Brilliance);
}

TEST_F(CloudSaveTest, MetadataWithAMissingOrNonNumericValueDoesNotRead) {
    auto meta = Manager::BuildMetadata();
    ASSERT_EQ(meta.size(), 13u);
    EXPECT_TRUE(Manager::ReadMetadata(meta));
    // The whole value must be a plain number: trailing letters, an empty text, a plus sign and a
    // fraction each fail the entire read.
    for (const char* bad : {"12a", "", "+3", "1.5"}) {
        auto broken = meta;
        broken[0].second = bad;
        EXPECT_FALSE(Manager::ReadMetadata(broken)) << bad;
    }
    // Twelve of the thirteen entries are not enough; there is no default for a missing one.
    meta.pop_back();
    EXPECT_FALSE(Manager::ReadMetadata(meta));
}

} // namespace
