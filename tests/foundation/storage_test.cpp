/*
 * Covers two ways of keeping data in one in-memory preference store: text guarded by a salted
 * digest, and typed records saved as JSON. The fixture binds the store and sets the salt before
 * each test. A read of guarded text falls back to the default when text and digest do not match,
 * while a typed load gives an empty result when nothing usable is stored.
 */
#include "foundation/game_save_data.h"
#include "foundation/local_store.h"
#include "foundation/storage.h"
#include "platform/memory_preferences.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

struct Consent {
    bool confirmed = false;
    int version = 1;
    // The names given here become the JSON keys, in this order, as the round-trip test shows.
    static constexpr auto fields() {
        return std::tuple{platform::field("confirmed", &Consent::confirmed),
                          platform::field("version", &Consent::version)};
    }
};

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::LocalStore::bind(&prefs);
        Storage::UseSalt(kSalt);
    }
    static constexpr const char* kSalt = "test.salt.1234567";
    // The binding points at a member of this fixture, so it is dropped before prefs is destroyed.
    void TearDown() override { foundation::LocalStore::bind(nullptr); }
    platform::MemoryPreferences prefs;
};

TEST_F(StorageTest, ReadsBackWhatWasWrittenWithItsDigest) {
    Storage::WriteConfig("useInfo", "{\"a\":1}");
    EXPECT_EQ(Storage::ReadConfig("useInfo", ""), "{\"a\":1}");
    auto digest = prefs.getString("key_useInfo_s", "");
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest, Storage::md5(std::string{kSalt} + "{\"a\":1}" + kSalt));
    EXPECT_TRUE(prefs.dirty()) << "the frame's end flush writes text and digest together";
}

TEST_F(StorageTest, AChangedTextOrDigestReadsAsTheDefaultAndTheTextIsKept) {
    struct Case {
        const char* key;
        bool upper;
    };
    // The third case only upper-cases the digest and must still be refused, so the comparison is
    // case-sensitive.
    for (auto [key, upper] :
         {Case{"key_useInfo", false}, Case{"key_useInfo_s", false}, Case{"key_useInfo_s", true}}) {
        prefs.deleteAll();
        Storage::WriteConfig("useInfo", "profile text");
        std::string value = prefs.getString(key, "");
        if (upper) {
            for (auto& c : value)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else {
            // Picks a replacement that differs from the present character, so the value changes
            // whatever it held.
            value[3] = value[3] == 'x' ? 'y' : 'x';
        }
        prefs.setString(key, value);
        EXPECT_EQ(Storage::ReadConfig("useInfo", ""), "") << key;
        // The kept copy is the text as found: the altered one in the first case, the original
        // where only the digest was touched.
        EXPECT_EQ(prefs.getString("key_useInfo_rejected", ""),
                  std::string{key} == "key_useInfo" ? value : std::string{"profile text"})
            << key;
    }
}

TEST_F(StorageTest, NothingWrittenGivesTheDefaultAndKeepsNothing) {
    EXPECT_EQ(Storage::ReadConfig("useInfo", ""), "");
    EXPECT_EQ(Storage::ReadConfig("useInfo", "fallback"), "fallback");
    EXPECT_FALSE(prefs.hasKey("key_useInfo_rejected"));
}

TEST_F(StorageTest, RemoveAllConfigWipesBothStores) {
    Storage::WriteConfig("useInfo", "x");
    GameSaveData::Instance()->Save("GDPRConfirm", Consent{true, 3});
    Storage::RemoveAllConfig();
    EXPECT_EQ(Storage::ReadConfig("useInfo", ""), "");
    EXPECT_FALSE(GameSaveData::Instance()->Load<Consent>("GDPRConfirm"));
}

TEST_F(StorageTest, SaveDataRoundTripsAndFlushes) {
    int flushes = prefs.flushCount();
    GameSaveData::Instance()->Save("GDPRConfirm", Consent{true, 3});
    EXPECT_EQ(prefs.flushCount(), flushes + 1);
    EXPECT_EQ(prefs.getString("GDPRConfirm", ""), R"({"confirmed":true,"version":3})");
    // Both sides address the same stored text.
    auto loaded = VelmorSDK::GameSaveData::Instance()->Load<Consent>("GDPRConfirm");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->confirmed);
    EXPECT_EQ(loaded->version, 3);
    VelmorSDK::GameSaveData::Instance()->DefaultSave("lastDT", std::string{"2027-01-01"});
    EXPECT_EQ(GameSaveData::Instance()->Load<std::string>("lastDT"), "2027-01-01");
    // The count is still one above the start: Save flushed at once, while DefaultSave stored its
    // value without a flush.
    EXPECT_EQ(prefs.flushCount(), flushes + 1);
}

TEST_F(StorageTest, EmptyAbsentOrUnreadableRecordsGiveNothing) {
    prefs.setString("empty", "");
    prefs.setString("broken", "{\"confirmed\":");
    prefs.setString("array", "[1]");
    for (const char* key : {"absent", "empty", "broken", "array"}) {
        EXPECT_FALSE(GameSaveData::Instance()->Load<Consent>(key)) << key;
    }
    // Exist asks about the key alone, so a record too empty to load still counts as present.
    EXPECT_TRUE(GameSaveData::Instance()->Exist("empty"));
    EXPECT_FALSE(GameSaveData::Instance()->Exist("absent"));
}

} // namespace
