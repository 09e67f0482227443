/*
 * Checks how the player's profile is stored, read back, restored from a backup and protected from
 * damage. The fixture supplies the live profile through user(), the saved text through stored()
 * and the preferences underneath. Text goes through Storage, which pairs it with a digest;
 * ReadFromLocal checks and parses it, fills gaps with defaults and migrates older data.
 * ResetForTests drops the live profile, so tests use it to act out a new start of the game.
 */
#include "foundation/storage.h"
#include "profile_fixture.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Every stored value changed to something no default holds.
Json changeEveryValue(const Json& profile) {
    // The running number n makes most values differ from field to field, so a value stored under
    // another field's name is noticed. The integer test must come before the general number test,
    // which is also true for integers.
    Json changed = Json::object();
    int n = 0;
    for (const auto& [key, value] : profile.items()) {
        ++n;
        if (value.is_boolean())
            changed[key] = !value.get<bool>();
        else if (value.is_number_integer())
            changed[key] = value.get<long long>() + 1000 + n;
        else if (value.is_number())
            changed[key] = value.get<double>() + 0.25 + n;
        else if (value.is_string())
            changed[key] = "text " + key;
        else if (value.is_object())
            changed[key] = Json{{"x", n}, {"y", -n}};
        else if (key == "inkOwn" || key == "inkMoney" || key == "quoteAdInterval" ||
                 key == "indexCheckLevel") {
            // Keeps the length of these lists and shifts their numbers, rather than replacing them
            // with two entries.
            Json array = value;
            for (auto& e : array)
                e = e.get<int>() + n;
            changed[key] = array;
        } else if (key == "special")
            changed[key] = Json::array({Json{{"x", 1.5}, {"y", 2}}});
        else if (key.find("Name") != std::string::npos || key == "saveAnswer" || key == "Extra" ||
                 key == "loginDates")
            changed[key] = Json::array({"a", key});
        else if (key == "eveyDayMoney")
            changed[key] = Json::array({0.5, 1.25});
        else
            changed[key] = Json::array({n, n + 1});
    }
    return changed;
}

TEST_F(ProfileTest, ANewProfileHasItsDefaults) {
    // Drops the profile the fixture set up, so the read below starts with nothing stored: it
    // returns false, yet user() still holds a usable profile of defaults.
    GameUser::ResetForTests();
    EXPECT_FALSE(GameUser::ReadFromLocal());
    auto& u = user();
    EXPECT_EQ(u.GameMoney, 200);
    EXPECT_EQ(u.promoteTip, 2);
    EXPECT_EQ(u.promoteHummer, 2);
    EXPECT_EQ(u.promoteRocket, 2);
    EXPECT_EQ(u.userName, "You");
    EXPECT_EQ(u.version, 153218);
    EXPECT_TRUE(u.EndPassPackTime.unset());
    EXPECT_EQ(stored(), "") << "a current new profile is not saved by the migration";
}

TEST_F(ProfileTest, EveryStoredFieldRoundTripsUnderItsName) {
    Json original = Json::parse(GameUser::GetMyDataWithJson());
    // The count and the first and last names pin the saved layout. A field added to or taken from
    // the stored set has to be reflected here.
    ASSERT_EQ(original.size(), 301u);
    EXPECT_EQ(original.items().begin().key(), "lastLifeRecoverTime");
    EXPECT_EQ((--original.end()).key(), "removeAD");
    Json changed = changeEveryValue(original);
    Storage::WriteConfig("useInfo", changed.dump());
    ASSERT_TRUE(GameUser::ReadFromLocal());
    user().version = changed["version"].get<int>(); // the migration moved it on
    Json back = Json::parse(GameUser::GetMyDataWithJson());
    for (const auto& [key, value] : changed.items()) {
        // Exempts fields that the migration rewrites. A match at any position covers "Catch",
        // while rfind with position 0 tests for a prefix; whatever is left must come back exactly
        // as written.
        if (key == "version" || key.find("Catch") != std::string::npos || key.rfind("GamePlay", 0) == 0 ||
            key.rfind("QuotePlay", 0) == 0 || key == "GameMoney" || key == "isShowAvaterandRank" ||
            key == "firstShowAllPromote" || key == "firsgShowPiggyBankIndex" || key == "comboTestMode" ||
            key == "INKTEXT" || key == "firstGuideToButterUI" || key == "quoteLevelsAllChapterCount" ||
            key == "isVideoPlanA" || key == "testPiggyTime")
            continue; // migrated fields, checked by the migration's own tests
        EXPECT_EQ(back[key], value) << key;
    }
}

TEST_F(ProfileTest, TheJsonHoldsOnlyStoredFields) {
    Json json = Json::parse(GameUser::GetMyDataWithJson());
    // Working values that must not reach the save. End times are held in the profile as time
    // values and saved as text under a Str_ name, which is why EndPassPackTime is absent while
    // Str_EndPassPackTime is "0" when unset.
    for (const char* key : {"Today", "activityEndTime", "EndStartPackTime", "EndStartPackTime_2",
                            "EndPassPackTime", "uploadMetaDataInterval", "instance", "af_Vungle_Lv100"}) {
        EXPECT_FALSE(json.contains(key)) << key;
    }
    EXPECT_EQ(json["gift"], Json({{"x", -1}, {"y", -1}}));
    EXPECT_EQ(json["Str_EndPassPackTime"], "0");
    EXPECT_EQ(json["inkMoney"].size(), 16u);
}

TEST_F(ProfileTest, OlderOrForeignTextsReadWithDefaults) {
    // Fields missing from the text keep their defaults, such as 60 for spellLevelLimit, and a name
    // the profile does not know is ignored and not written back.
    Storage::WriteConfig("useInfo",
                         R"({"version":153218,"GameMoney":5,"special":[{"x":2,"y":3}],"noSuchField":[1]})");
    ASSERT_TRUE(GameUser::ReadFromLocal());
    EXPECT_EQ(user().GameMoney, 5);
    EXPECT_EQ(user().spellLevelLimit, 60);
    ASSERT_EQ(user().special.size(), 1u);
    EXPECT_EQ(user().special[0], (GameUser::Point{2, 3}));
    EXPECT_EQ(GameUser::GetMyDataWithJson().find("noSuchField"), std::string::npos);
}

TEST_F(ProfileTest, AProfileThatFailsItsDigestOrDoesNotParseStartsFreshAndIsKept) {
    for (bool badDigest : {true, false}) {
        prefs.deleteAll();
        GameUser::ResetForTests();
        // The first text is well formed and gets spoiled below; the second lacks its closing brace
        // but is stored with a matching digest, so it fails only when parsed.
        const std::string text = badDigest ? R"({"GameMoney":5000})" : R"({"GameMoney":50)";
        Storage::WriteConfig("useInfo", text);
        // Writes past Storage, so the text changes while the digest still belongs to the old one.
        if (badDigest) prefs.setString("key_useInfo", R"({"GameMoney":9000})");
        EXPECT_EQ(GameUser::ReadFromLocal(), !badDigest) << "a damaged entry counts as none";
        EXPECT_EQ(user().GameMoney, 200);
        // Both cases fall back to 200 coins and put the refused text under a separate key, where
        // the following Save does not overwrite it.
        EXPECT_EQ(prefs.getString("key_useInfo_rejected", ""), badDigest ? R"({"GameMoney":9000})" : text);
        GameUser::Save();
        EXPECT_TRUE(prefs.hasKey("key_useInfo_rejected")) << "the next save keeps the rejected text";
    }
}

TEST_F(ProfileTest, SavingBeforeTheProfileWasReadKeepsTheStoredOne) {
    user().GameMoney = 777;
    GameUser::Save();
    GameUser::ResetForTests();
    // After the reset the live profile has not been read from storage, so this Save must not
    // replace the stored 777 with 1.
    user().GameMoney = 1;
    GameUser::Save();
    ASSERT_TRUE(GameUser::ReadFromLocal());
    EXPECT_EQ(user().GameMoney, 777);
}

TEST_F(ProfileTest, SaveWritesWhatGetMyDataWithJsonGives) {
    user().levelProcress = 42;
    GameUser::Save();
    EXPECT_EQ(stored(), GameUser::GetMyDataWithJson());
    EXPECT_EQ(Storage::ReadConfig("useInfo", ""), stored());
}

TEST_F(ProfileTest, ARestoredBackupKeepsTheLocalContest) {
    user().spellScore = 40;
    user().isInChampionshipVidizOvi = true;
    user().spellEndTime = "2027-01-11 00:00:00";
    // Starts as a copy of the current profile, so the three changes that follow are the whole
    // difference between the two.
    auto backup = GameUser::FromJson(GameUser::GetMyDataWithJson());
    backup->spellScore = 500;
    backup->isInChampionshipVidizOvi = false;
    backup->GameMoney = 4321;
    // The contest's score, membership and end time stay as they are on this device, while the
    // coins come from the backup. The result is saved at once, as the last check shows.
    EXPECT_TRUE(user().SetMyInstance(GameUser::ToJson(*backup)));
    EXPECT_EQ(user().spellScore, 40);
    EXPECT_TRUE(user().isInChampionshipVidizOvi);
    EXPECT_EQ(user().spellEndTime, "2027-01-11 00:00:00");
    EXPECT_EQ(user().GameMoney, 4321);
    EXPECT_EQ(stored(), GameUser::GetMyDataWithJson());
}

TEST_F(ProfileTest, ABackupThatIsNotAProfileIsRefused) {
    user().GameMoney = 321;
    GameUser::Save();
    // Four ways to be wrong: empty, not JSON, valid JSON that is not an object, and JSON cut off
    // midway. A refusal must leave both the live profile and the saved text as they were.
    for (const char* text : {"", "garbage", "[1,2,3]", "{\"GameMoney\":"}) {
        EXPECT_FALSE(user().SetMyInstance(text)) << text;
        EXPECT_EQ(user().GameMoney, 321);
    }
    EXPECT_EQ(stored(), GameUser::GetMyDataWithJson());
}

TEST_F(ProfileTest, NameAndPictureSave) {
    // The setters save by themselves: stored() is read back with no call to Save in between.
    user().setUserName("Ada");
    user().setUserPictire(4);
    auto back = GameUser::FromJson(stored());
    EXPECT_EQ(back->getUserName(), "Ada");
    EXPECT_EQ(back->getUserPicture(), 4);
}

} // namespace
