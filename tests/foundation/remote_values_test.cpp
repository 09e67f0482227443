#include "cloud/firebase_manager.h"
#include "foundation/player/game_user.h"

#include <gtest/gtest.h>
#include <map>

namespace {
FirebaseManager::ActiveValues served(std::map<std::string, std::string> values) {
    return [values](std::string_view key) -> std::optional<std::string> {
        auto it = values.find(std::string{key});
        return it == values.end() ? std::nullopt : std::optional{it->second};
    };
}
} // namespace

TEST(RemoteValues, WithoutAnAnswerEveryFieldTakesItsDefault) {
    FirebaseManager m;
    m.OnDependenciesReady(nullptr);
    EXPECT_TRUE(m.load_config_done);
    EXPECT_TRUE(FirebaseManager::firebaseIsReady);
    EXPECT_FALSE(m.isactivity); // true only before the first read
    EXPECT_TRUE(m.OpenBundleActivity);
    EXPECT_FALSE(m.open_spell_out_android || m.open_firebase_storage || m.AF_AdRevenue);
    EXPECT_EQ(m.get_country, 0);
    EXPECT_DOUBLE_EQ(m.AdLTV_OneDay_Top20Percent, static_cast<double>(0.64f));
    EXPECT_TRUE(m.FA_LifeTime.empty());
    FirebaseManager::firebaseIsReady = false;
}

TEST(RemoteValues, ServedValuesReadByKindAndBadOnesFallBack) {
    FirebaseManager m;
    m.OnDependenciesReady(served({{"GET_COUNTRY", "70"},
                                  {"Open_Firebase_Storage", "true"},
                                  {"Open_Spell_Out_Android", "yes"},
                                  {"BundleTest", "maybe"},
                                  {"AdLTV_OneDay_Top10Percent", "1,5"},
                                  {"update_version", "2.0"}}));
    EXPECT_EQ(m.get_country, 70);
    EXPECT_TRUE(m.open_firebase_storage);
    EXPECT_FALSE(m.AF_AdRevenue);
    EXPECT_TRUE(m.open_spell_out_android);
    EXPECT_TRUE(m.OpenBundleActivity);         // unreadable: its default
    EXPECT_EQ(m.AdLTV_OneDay_Top10Percent, 1); // unreadable: its default
    EXPECT_EQ(m.need_Update, "2.0");
    EXPECT_TRUE(GameUser::Links().remote.open_spell_out_android); // the profile sees its switches
    FirebaseManager::firebaseIsReady = false;
    GameUser::Links() = ProfileLinks{};
}
