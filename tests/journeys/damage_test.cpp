#include "foundation/storage.h"
#include "journey.h"
#include "platform/settings.h"
#include "platform/sqlite_preferences.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

constexpr const char* kProfileKey = "key_useInfo";
constexpr const char* kDigestKey = "key_useInfo_s";
constexpr const char* kRejectedKey = "key_useInfo_rejected";

// Plays on a little once the damaged data has been read.
const std::string kPlayOn = "play 2\nmonkey 300\ndump\n";

// Counts a player spends; none may read below zero.
constexpr const char* kBalances[] = {"GameMoney",     "quoteTips",      "promoteTip",   "promoteHummer",
                                     "promoteRocket", "piggyBankMoney", "levelProcress"};

// The store's lines for a profile text signed as the game signs it, with the settings' salt.
std::string signedProfile(const std::string& text) {
    const auto settings = platform::Settings::load(std::filesystem::path{LETTERWING_BUILD_DATA_DIR} /
                                                   platform::Settings::kFileName);
    const std::string salt = settings.text("storage_salt");
    return std::string{"pref "} + kProfileKey + " " + text + "\npref " + kDigestKey + " " +
           Storage::md5(salt + text + salt) + "\n";
}

std::optional<std::string> stored(const Journey& journey, const char* key) {
    platform::SqlitePreferences preferences(journey.folder() / "data" / "preferences.db");
    return preferences.getString(key);
}

json lastDump(const Journey& journey) {
    const auto dumps = dumpsOf(journey);
    return dumps.empty() ? json{} : dumps.back();
}

void expectNoNegativeBalance(const json& dump) {
    for (const char* balance : kBalances)
        EXPECT_GE(dump["profile"].value(balance, 0), 0) << balance;
}

struct Damage {
    const char* name;
    std::string text; // the stored profile
    bool signedText;
};

} // namespace

// A profile that cannot be read is logged at start, kept aside, and the game starts fresh and plays.
TEST(Damage, AnUnreadableProfileIsLoggedKeptAsideAndTheGameStartsFresh) {
    const Damage cases[] = {
        {"unsigned", R"({"needGuide": false, "GameMoney": 99999})", false},
        {"not-json", R"({"needGuide": false, "GameMoney": 5)", true},
        {"not-an-object", "[1, 2, 3]", true},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        Journey journey(std::string{"damage-"} + damage.name);
        const std::string& text = damage.text;
        const std::string lines =
            damage.signedText ? signedProfile(text) : std::string{"pref "} + kProfileKey + " " + text + "\n";
        EXPECT_NE(journey.play(lines + "start\n"), 0);
        EXPECT_NE(journey.errors().find("the stored 'useInfo' could not be used"), std::string::npos)
            << journey.errors();
        EXPECT_EQ(stored(journey, kRejectedKey), text) << "the damaged text is kept";

        // The fresh profile is a newcomer's, saved over the damaged one without a further error.
        ASSERT_EQ(journey.play("start\nwait 1\ndump\n"), 0) << journey.errors();
        const json dump = lastDump(journey);
        EXPECT_EQ(dump["profile"].value("GameMoney", 0), 200);
        EXPECT_EQ(dump["profile"].value("needGuide", false), true);
        EXPECT_EQ(stored(journey, kRejectedKey), text) << "a later save leaves the kept text alone";
    }
}

// A signed profile with values no play could reach: what cannot be right is logged and read as zero,
// the rest is kept, and the game plays on without getting stuck or a balance below zero.
TEST(Damage, ASignedProfileWithWildValuesStillPlays) {
    struct Wild {
        const char* name;
        std::string profile;
        const char* error; // logged at start, or none
    };
    const Wild cases[] = {
        {"negative-counts",
         R"({"needGuide": false, "levelProcress": 30, "GameMoney": -300, "quoteTips": -2, "promoteTip": -4, "promoteHummer": -1, "promoteRocket": -9, "piggyBankMoney": -50})",
         "the stored quoteTips was -2; read as 0"},
        {"negative-progress", R"({"needGuide": false, "levelProcress": -5})",
         "the stored levelProcress was -5; read as 0"},
        {"indexes-out-of-range",
         R"({"needGuide": false, "levelProcress": 30, "levelPage": 99999, "levelPageItemIndex": -8, "inkIndex": 999, "userPicture": -7, "giftIndex": 1000000, "saveDataIndex": -3})",
         nullptr},
        {"huge-numbers",
         R"({"needGuide": false, "levelProcress": 30, "GameMoney": 2147483647, "Brilliance": 2147483647, "piggyBankMoney": 2147483647, "promoteTip": 2147483647})",
         nullptr},
        {"wrong-types",
         R"({"needGuide": false, "levelProcress": 30, "GameMoney": "lots", "saveAnswer": 7, "promoteTip": [1]})",
         nullptr},
        {"unequal-lists",
         R"({"needGuide": false, "levelProcress": 30, "saveAnswer": ["A", "B", "C"], "saveTip": [1], "inkOwn": [], "combineList": [9, 9, 9, 9]})",
         nullptr},
    };
    for (const Wild& wild : cases) {
        SCOPED_TRACE(wild.name);
        Journey journey(std::string{"wild-"} + wild.name);
        std::string script = signedProfile(wild.profile) + "start\n";
        if (wild.error) {
            EXPECT_NE(journey.play(script), 0);
            EXPECT_NE(journey.errors().find(wild.error), std::string::npos) << journey.errors();
            script = "start\n"; // the mended profile was saved: it reads without a further error
        }
        ASSERT_EQ(journey.play(script + kPlayOn), 0) << journey.errors();
        const json dump = lastDump(journey);
        expectNoNegativeBalance(dump);
        if (wild.profile.find("\"levelProcress\": 30") != std::string::npos) {
            EXPECT_GE(dump["profile"].value("levelProcress", 0), 32) << "the good fields are kept";
        }
    }
}

// A settings or order record that cannot be read is logged and kept aside; its owner starts from
// defaults and the game plays on.
TEST(Damage, AnUnreadableRecordIsLoggedAndKeptAside) {
    constexpr const char* kRecords[] = {"DataOrderSave", "DataSettingSave"};
    const std::string text = R"({"orderList": [{"id": 4, "sound": tru)";
    for (const char* record : kRecords) {
        SCOPED_TRACE(record);
        Journey journey(std::string{"record-"} + record);
        const std::string returning = R"(profile {"needGuide": false, "levelProcress": 40})";
        // The settings are read when first needed: options reads them.
        EXPECT_NE(journey.play(std::string{"pref "} + record + " " + text + "\n" + returning +
                               "\nstart\ntap btnSetting\nwait 1\n"),
                  0);
        EXPECT_NE(journey.errors().find(std::string{"the record under '"} + record + "' is not readable"),
                  std::string::npos)
            << journey.errors();
        EXPECT_EQ(stored(journey, (std::string{record} + "_rejected").c_str()), text);
        ASSERT_EQ(journey.play("start\n" + kPlayOn), 0) << journey.errors();
        EXPECT_EQ(stored(journey, (std::string{record} + "_rejected").c_str()), text);
    }
}

// Remote values of the wrong shape leave the game playing, with no balance below zero.
TEST(Damage, RemoteValuesOfTheWrongShapeStillPlay) {
    constexpr const char* kRemotes[] = {
        R"({"activity_state": "maybe", "GET_COUNTRY": "-99999999999999999999", "BundleTest": "", "Open_Spell_Out_Android": "1;;", "Show_New_Leadboard": "{"})",
        R"({"ad_provider": "admob=;=;fb", "ad_opts": "banner_on=x;full_on=-1;rewardedvideo_on=99999999999", "full_opts_extra": "times=0;video_cap=-5;video_menu=abc;delay=-1;rewardedvideo=", "app_opts": "show_cmp=;rate_pop=0;ad_loading=-3", "banner_opts": "=;=", "admob_ids": ";;;", "full_opts": "admob_f=-1"})",
    };
    for (const char* remote : kRemotes) {
        SCOPED_TRACE(remote);
        Journey journey("remote");
        ASSERT_EQ(journey.play(std::string{"remote "} + remote +
                               "\nprofile {\"needGuide\": false, \"levelProcress\": 40}\nstart\n" + kPlayOn),
                  0)
            << journey.errors();
        const json dump = lastDump(journey);
        expectNoNegativeBalance(dump);
        EXPECT_EQ(dump["profile"].value("levelProcress", 0), 42);
    }
}
