/*
 * Checks how stored profiles of older versions are repaired when they are read. Each test writes
 * JSON with a chosen version through load, which runs the normal read, and then compares fields of
 * the live profile. The values mostly sit in pairs on both sides of a limit, so a changed
 * comparison shows up as one failing case. Repairs of an old version are also saved, while those
 * of a current one stay in memory until something else saves.
 */
#include "foundation/storage.h"
#include "profile_fixture.h"

namespace {

// Loads a hand-written profile of an older shape through the real start-up path.
class MigrationTest : public ProfileTest {
protected:
    // Wiping both the store and the live profile lets one test load several profiles in turn.
    // Finish with the reference from one load before calling it again, because the reset replaces
    // the values behind it.
    GameUser& load(const std::string& json) {
        prefs.deleteAll();
        GameUser::ResetForTests();
        Storage::WriteConfig("useInfo", json);
        EXPECT_TRUE(GameUser::ReadFromLocal());
        return user();
    }
};

TEST_F(MigrationTest, AnOldQuoteProfileIsBroughtUpToDateAndSaved) {
    auto& u = load(R"({"version":140000,"quoteLevelProcess":5,"quoteTestMode":false,"levelProcress":50,
                       "quoteLevelState":[1,0],"quoteLevelTipState":[2],"quoteLevelsAllChapterCount":100,
                       "GamePlayTimeCatch":33,"QuotePlayTipsNum":2})");
    EXPECT_EQ(u.quoteLevelProcess, 0);
    EXPECT_TRUE(u.quoteTestMode);
    EXPECT_EQ(u.quoteUnlockLevel, 92);
    EXPECT_TRUE(u.shouldSendOldUserEvent);
    EXPECT_EQ(u.quoteLevelsAllChapterCount, 251);
    EXPECT_TRUE(u.quoteLevelState.empty());
    EXPECT_TRUE(u.quoteLevelTipState.empty());
    EXPECT_EQ(u.GamePlayTimeCatch, 0);
    EXPECT_EQ(u.QuotePlayTipsNum, 0);
    EXPECT_EQ(u.version, 153218);
    // Comparing with a fresh serialization shows that the save came after the last repair; a save
    // made earlier would still hold old values.
    EXPECT_EQ(stored(), GameUser::GetMyDataWithJson()) << "saved once with the new version";
}

TEST_F(MigrationTest, QuoteUnlockLevelFollowsProgress) {
    struct Case {
        int level;
        bool testMode;
        int unlock;
    };
    // Outside test mode the results fit the larger of 92 and level + 2: level 90 gives 92 and
    // level 91 gives 93. In test mode the stored 22 is kept.
    for (auto c : {Case{90, false, 92}, Case{91, false, 93}, Case{91, true, 22}}) {
        auto& u =
            load(R"({"version":145000,"quoteUnlockLevel":22,"levelProcress":)" + std::to_string(c.level) +
                 R"(,"quoteTestMode":)" + (c.testMode ? "true" : "false") + "}");
        EXPECT_EQ(u.quoteUnlockLevel, c.unlock) << c.level;
        EXPECT_TRUE(u.shouldSendOldUserEvent);
    }
}

TEST_F(MigrationTest, VersionBandsDecideWhichQuoteRepairsRun) {
    auto& u = load(R"({"version":149000,"quoteLevelProcess":4,"quoteLevelState":[1],"quoteTestMode":false})");
    EXPECT_EQ(u.quoteLevelState.size(), 1u) << "4 is above the limit of 3";
    EXPECT_FALSE(u.quoteTestMode) << "only the last repair belongs to this band";
    // 149218 is still inside the band and a process of 3 still within the limit, so the state is
    // cleared. One version later it is kept, even with a process of 0.
    auto& v = load(R"({"version":149218,"quoteLevelProcess":3,"quoteLevelState":[1]})");
    EXPECT_TRUE(v.quoteLevelState.empty());
    auto& w = load(R"({"version":149219,"quoteLevelProcess":0,"quoteLevelState":[1]})");
    EXPECT_EQ(w.quoteLevelState.size(), 1u);
}

TEST_F(MigrationTest, VersionSpecificRepairsCompareExactly) {
    struct Case {
        const char* json;
        bool haveData;
        bool dailyGuide;
    };
    // At 152218 the data flag is lost only above level 20000. At 150238 the daily guide stays on
    // with level 200 and 500 coins, and one more of either turns it off. 150239 ignores both
    // amounts.
    const Case cases[] = {
        {R"({"version":152218,"levelProcress":20001,"haveData":true})", false, true},
        {R"({"version":152218,"levelProcress":20000,"haveData":true})", true, true},
        {R"({"version":150238,"levelProcress":200,"GameMoney":500})", false, true},
        {R"({"version":150238,"levelProcress":201,"GameMoney":500})", false, false},
        {R"({"version":150238,"levelProcress":200,"GameMoney":501})", false, false},
        {R"({"version":150239,"levelProcress":9999,"GameMoney":9999})", false, true},
    };
    for (const auto& c : cases) {
        auto& u = load(c.json);
        EXPECT_EQ(u.haveData, c.haveData) << c.json;
        EXPECT_EQ(u.isShowDailyGuide, c.dailyGuide) << c.json;
    }
}

TEST_F(MigrationTest, PiggyIntroductionIsReplannedAwayFromOtherIntroductions) {
    // The new index is level + 6 unless that is taken: 58 gives 64, which moves on to 90, while 59
    // gives 65. Level 10 stays at 32, and so does a profile that has already shown the bank,
    // although its level alone would give 65.
    EXPECT_EQ(load(R"({"version":1000,"levelProcress":58})").firsgShowPiggyBankIndex, 90)
        << "64 is the hammer's";
    EXPECT_EQ(load(R"({"version":1000,"levelProcress":59})").firsgShowPiggyBankIndex, 65);
    EXPECT_EQ(load(R"({"version":1000,"levelProcress":10})").firsgShowPiggyBankIndex, 32);
    EXPECT_EQ(load(R"({"version":1000,"levelProcress":59,"ShowPiggyBank":true})").firsgShowPiggyBankIndex,
              32);
}

TEST_F(MigrationTest, OldFlagsAndTrees) {
    auto& u = load(R"({"version":41,"firstShowTitle":false,"levelProcress":7,"isVideoPlanA":true,
                       "testPiggyTime":true,"gardenNextButterId":3,"comboTestMode":false,"INKTEXT":true})");
    EXPECT_TRUE(u.firstShowTitle);
    EXPECT_TRUE(u.isShowAvaterandRank);
    EXPECT_FALSE(u.isVideoPlanA);
    EXPECT_FALSE(u.testPiggyTime);
    EXPECT_TRUE(u.firstShowAllPromote);
    EXPECT_FALSE(u.firstGuideToButterUI);
    EXPECT_TRUE(u.comboTestMode);
    EXPECT_FALSE(u.INKTEXT);
    // A later version keeps isVideoPlanA, which version 41 lost, but still gets
    // firstShowAllPromote: each repair has its own version limit.
    auto& v = load(R"({"version":130218,"isVideoPlanA":true})");
    EXPECT_TRUE(v.isVideoPlanA);
    EXPECT_TRUE(v.firstShowAllPromote);
}

TEST_F(MigrationTest, ACurrentProfileOnlyRepairsCoinsAndOfferTimes) {
    // The offer times are stored as text and parsed into their date fields on reading; "0" and
    // unreadable text both give an unset time.
    auto& u = load(R"({"version":153218,"GameMoney":-30,"comboTestMode":false,"GamePlayTimeCatch":5,
                       "Str_EndStartPackTime":"2027-01-09 08:30:00","Str_EndPassPackTime":"0",
                       "Str_EndStartPackTime_2":"not a date"})");
    EXPECT_EQ(u.GameMoney, 30);
    EXPECT_FALSE(u.comboTestMode);
    EXPECT_EQ(u.GamePlayTimeCatch, 5);
    EXPECT_EQ(u.EndStartPackTime, platform::DateTime::of(2027, 1, 9, 8, 30));
    EXPECT_TRUE(u.EndPassPackTime.unset());
    EXPECT_TRUE(u.EndStartPackTime_2.unset()) << "an unreadable twin counts as unset";
    EXPECT_EQ(user().GameMoney, 30);
    // The sign is turned in memory only, so the store keeps -30 and the next read has to repair it
    // again.
    EXPECT_EQ(GameUser::FromJson(stored())->GameMoney, -30) << "no save for a current version";
}

} // namespace
