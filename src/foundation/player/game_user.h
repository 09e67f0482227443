/*
 * Declares the player profile as one large class of public fields, which callers reach through
 * Instance() and change directly or through the methods. The initialisers make up a fresh profile
 * and also fill in whatever a loaded text lacks, so a default matters for old saves too. Changes
 * stay in memory until the profile is saved. The list in fields() decides what is stored; as its
 * return type is deduced, it can be called only where its definition has been seen.
 */
#pragma once

#include "platform/clock.h"
#include "platform/record.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Declared only, as payGift takes it by reference; the full type is needed where the row's members
// are read.
struct LevelGift;

// The player profile: everything the game remembers about the player. One live instance, saved whole
// as JSON into the digest-guarded store. Every field below is stored, in this order, except those
// marked "not stored".
class GameUser {
public:
    // A position that is stored as a nested record. The texts in fields() are the names used in
    // the saved data, so Point{1.5, 2} is written as x 1.5 and y 2; after a change of name, values
    // saved under the old one are no longer found.
    struct Point {
        float x = 0;
        float y = 0;
        // Compares both floats exactly, so two positions that differ by a rounding error are
        // unequal.
        bool operator==(const Point&) const = default;
        static constexpr auto fields() {
            return std::tuple{platform::field("x", &Point::x), platform::field("y", &Point::y)};
        }
    };

    // A compile-time constant, so a change applies to each profile at once, unlike the limits held
    // in stored fields below.
    static constexpr int uploadMetaDataInterval = 12;

    // The live profile. ReadFromLocal and SetMyInstance replace it: hold no reference across them.
    static GameUser& Instance();

    // Persistence.
    static void Save();
    static bool ReadFromLocal();
    static std::string GetMyDataWithJson();
    // Refuses a text that is not a profile: the local one stays and false is returned.
    bool SetMyInstance(std::string_view jsonstr);
    void setUserName(std::string _name);
    // The reference points into this profile and ends with it; copy the text if it must outlast a
    // reload.
    const std::string& getUserName() const { return userName; }
    void setUserPictire(int _index);
    int getUserPicture() const { return userPicture; }
    static std::string ToJson(const GameUser& user);
    // Nothing when the text is not a JSON object; missing or mistyped fields keep their defaults.
    static std::unique_ptr<GameUser> FromJson(std::string_view text);
    // Sets the fields named in a JSON object on this profile, leaving the others; false for a text
    // that is not an object (the profile is then unchanged).
    bool MergeJson(std::string_view fields);
    static void ResetForTests(); // a fresh default profile that has not been read yet

    // Migration.
    void CheckCompatible();

    // Coins and boosters.
    void addMoney(int money, std::string_view _sit);
    void addExtarMoney(int money, std::string_view _sit);
    void increaseMoney(int _cost);
    void clearPool();
    void getNewgiftHand();
    bool usePromote(int num, int cost);
    void increaseTip();
    void increaseHummer();
    void increaseRock();
    void increaseQuoteTip();
    void SendAppsflyerPromote();
    void addTip(int num);
    void addHummer(int num);
    void addRockey(int num);
    void addBee(int num);
    void creaseBee(int num);
    void setHummerTipOut();
    void setRocketTipOut();
    void unlockAllPromote();
    void unlockActivityPromote();

    // Level progress.
    void passLevel(int level);
    void quotePassLevel(bool oldLevel);
    int GetBrilliancePoolByLevel(int process) const;
    void CheckQuoteUnlockChapter();
    void clearData();
    void SetPlayTime(bool isEnd);
    void SetPlayGiftTime(bool isEnd);
    void SetPlaySaleTime();
    void reSetAds();
    void SendAppsflyerPass10();
    void SendAppsflyerL1();
    void SendAppsflyerL4();
    void SendAppsflyerL15();
    // The body is empty, so a call sends nothing.
    void SendAppsflyerL20() {}
    void SendAppsflyerD1Master();
    void SendAppsflyerD2Master();
    void SendAppsflyerVungle(int level);
    void addLevelTimes(int level);

    // Per-level counter cache.
    void SetGamePlayCatch(std::string_view type, int times);
    int GetGameDataCatch(std::string_view type) const;
    void ClearGamePlayCatch();
    void CleatQuoteGameCatch();
    void clearAllLevelEvent();

    // Piggy bank and offers.
    int addPiggyMoney();
    // Not declared const, and neither are isFirstShowPiggyBank and CheckCrossTipEvent, whereas
    // PiggyBankShow is. Of these four, only PiggyBankShow promises by its signature to leave the
    // profile as it was.
    bool CheckBankIsFull();
    void addPiggyBankProcess();
    void firstSetPig();
    bool isFirstShowPiggyBank(int level);
    bool PiggyBankShow(int level) const;
    void resetPiggyBank();
    void PiggyBanLevelUp();
    void textPiggyTimeMoney();
    std::string checkPurchaseActivity();

    // Butterflies, pupae and weekly events.
    bool checkButterflyEvent();
    void clearActivityData();
    void checkOpenActivityIndex();
    void setPupaIndex(int _index);
    void addActivityPupa(int _count);
    void refreshPupa();
    void creNewOneButterfly();
    // A second name for creNewOneButterfly, with the same effect.
    void getRewardOneButterfly() { creNewOneButterfly(); }
    void getAvataNewButter();
    void getForestNewButterfly();
    void getGardenNewButterfly();
    void getPurpleGardenNewButterfly();
    void getNewButterData();
    void haveMergerButterfly();
    void findSampleLevel(int _kind, int _level, const std::vector<int>& Id1, const std::vector<int>& K1,
                         const std::vector<int>& L1);
    void removeButterflyList(int _id);
    void addButterflyTolist(int _id, int _kind, int _level, const std::string& name);
    void checkTreeLevel();
    // One place's tree level, butterflies ever added, and its parallel lists (empty outside 0 to 3).
    struct PlaceButterflies {
        // Position i in ids, kinds, levels and names describes one butterfly. The lists are held
        // by value, so editing them does not change the profile.
        int treeLevel = 0, added = 0;
        std::vector<int> ids, kinds, levels;
        std::vector<std::string> names;
    };
    // Returns four lists by value; keep the result rather than calling again for each butterfly.
    PlaceButterflies placeButterflies(int place);
    void CheckVidizOviEvent();
    bool CheckCrossTipEvent();

    // Days, words, ad value and videos.
    void saveDailyDay();
    void saveGAday();
    void SetLoginDatas();
    void SendAFFALoginDateEvent();
    void SendOldUserAFFALoginEvent();
    void addAnswerWord();
    void addBoundWord();
    void addExtraWord();
    void addWrongWord();
    void creasesepcialCombo();
    void refreshCombo();
    void addAdsValue(long long _current, std::string_view _source, std::string_view _type);
    void addDaysAdsValue(float _value);
    void refreshLTV();
    void checkD0_ADS_20();
    // Only reads the counter: a fresh profile holds 999 and may watch, while 0 refuses.
    bool canWatchVideo() const { return daysFreeAds > 0; }
    void addVideoTimes();
    void addSpecialVideo();
    void ResetSpecialVideo();
    void checkSpecialVideo();

    // Analytics senders.
    void SendAppsflyerStore();
    void SendAppsflyerItem();
    void SendAppsflyerExtraWord();
    void SendAppsflyerWrong();
    void SendAppsflyerDictionary();
    void SendAppsflyerRookie();
    void SendAppsflyerSwitchBkg();
    void SendAppsflyerGoodRate();
    void SendAppsflyerBank();
    void DownloadRankDataEvent();
    void UploadRankDataEvent();

    // The stored fields, in order; defined with the persistence code, the one place that reads it.
    static auto fields();

    // Counters, clocks and fields without an operation
    int lastLifeRecoverTime{0};
    // Starts again at this date in each new profile object, a loaded one included, until it is set
    // in the current run.
    platform::DateTime Today{platform::DateTime::of(1970, 1, 1)}; // not stored
    std::string dateStr{};
    int keepPlayTims{0};
    int keepStars{100};
    long long bestRecord{-1};
    int lastPlayTime{0};
    // The counts from here to QuotePlayTipsNum are stored like the rest, so once saved they
    // outlast the run in which they were made.
    int GamePlayTimeCatch{0};
    int GamePlayBoundNum{0};
    int GamePlayWrongCatch{0};
    int GamePlayChangeNum{0};
    int GamePlayTipsNum{0};
    int GamePlayRocketNum{0};
    int GamePlayHummerNum{0};
    int GamePlayDicNum{0};
    int GamePlayWordDicNum{0};
    int QuotePlayTimeCatch{0};
    int QuotePlayWrongCatch{0};
    int QuotePlayTipsNum{0};

    // Version, identity and ad value
    int version{153218};
    std::string userName{"You"};
    int userPicture{0};
    int userPictureTemp{0};
    float adValue{0};
    float adValue3{0};
    float adValue4{0};
    int nowDayLevel{0};

    // First days and daily bookkeeping
    std::vector<int> Distribution_of_rewards{};
    int D0{-1};
    int D1{-1};
    int D2{-1};
    int D3{-1};
    int D4{-1};
    int D5{-1};
    int D6{-1};
    int D7{-1};
    int dailyGiftSaveDay{-1};
    int nowDay{-1};
    int saveGaDay{0};
    int OpenAds{0};

    // Progress, coins and boosters
    int levelProcress{0};
    int levelPage{0};
    int levelPageItemIndex{0};
    int boundWord{0};
    int achievementStar{0};
    int answerWord{0};
    int quoteWord{0};
    int wrongWord{0};
    // At the default prices below, the opening 200 coins pay for two tips or one hummer, and are
    // 100 short of a rocket.
    int GameMoney{200};
    int GameWaitAddMOneyPool{0};
    int GameWaitAddExtarPool{0};
    int piggyBankMoney{0};
    int piggyBankLevel{1};
    int Brilliance{0};
    int BrilliancePool{0};
    int giftIndex{-1};
    int leveTitleName{0};
    int inkIndex{-1};
    // All sixteen values are written out because a shorter list fills the rest with 0: {-1} alone
    // would set slot 0 to -1 and the other fifteen to 0.
    std::array<int, 16> inkOwn{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Has as many slots as inkOwn, priced in groups of four: slots 0 to 3 cost 800, 4 to 7 cost
    // 1000, 8 to 11 cost 1500 and 12 to 15 cost 2000. If one array grows, the other has to grow
    // with it.
    std::array<int, 16> inkMoney{800,  800,  800,  800,  1000, 1000, 1000, 1000,
                                 1500, 1500, 1500, 1500, 2000, 2000, 2000, 2000};
    int inkUnlockIndex{-1};
    int promoteHummer{2};
    int promoteTip{2};
    int promoteRocket{2};
    int promotebEE{0};
    // Prices are stored per profile. A new default reaches fresh profiles and texts that lack the
    // field, while a profile saved with 200 still loads 200.
    int promoteHummerCost{200};
    int promoteTipCost{100};
    int promoteRocketCost{300};
    int promotebEEcost{999};
    // Not a multiple of the 100 below: fourteen steps of 100 reach 1400 and a fifteenth passes
    // 1450. A sum that is not capped would therefore never equal the maximum.
    int piggyBankMaxValue{1450};
    int piggyBankAddGole{100};

    // The saved half-played level
    int saveDataIndex{-1};
    bool haveData{false};
    bool canRate{false};
    bool newGiftHand{false};
    // These lists describe one half-played level together, so replace or clear them as a set;
    // otherwise parts of two levels end up in the same save.
    std::vector<std::string> saveAnswer{};
    std::vector<int> saveTip{};
    std::vector<std::string> Extra{};
    std::vector<Point> special{};
    std::vector<int> pupaList{};

    // Introductions (first-show flags and levels)
    bool firsShowExtra{false};
    bool firstShowRocket{false};
    bool firstShowHummer{false};
    bool firstShowTip{false};
    bool firstShowExtraCoin{false};
    bool firstShowAllPromote{false};
    bool needGuide{true};
    bool ShowPiggyBank{false};
    bool IntroducePiggyBank{false};
    bool firstShowTitle{true};
    // The limits from here on are stored fields, not constants. Changing 80 to 90 here leaves
    // profiles saved with 80 as they are, unless code such as a migration step rewrites them.
    int firstShowRocketIndex{80};
    int firstShowHummerIndex{64};
    int firstShowTipsIndex{1};
    int firstShowInkIndex{30};
    int firsgShowPiggyBankIndex{32};
    int firstShowExtraCoinIndex{0};
    int firstShowAllPromoteIndex{-100};
    int firstShowNewGiftHand{20};
    bool firShowNewGiftHandBool{true};
    int fitstShowTimeRewardIndex{15};
    bool firstShowTimeReward{false};
    bool firstShowInterstitialAd{true};

    // Gifts, test groups and streaks
    int DailyGetMoney{60};
    int DailyGetTip{2};
    int DailyGetHummer{2};
    int daysFreeAds{999};
    int UserVideo{0};
    std::string ABTEXT{};
    int StarPigCountTime{0};
    int recoverPigTime{259200};
    std::string TextDesignName{};
    int DataVersion{43};
    std::string downLoadJson{};
    int EvDCollectExtraWord{0};
    int SpellWrongWord{0};
    std::string Notification{};
    bool TAFirstStarTime{false};
    bool testPiggyBank{false};
    bool isNewUser{false};
    bool isWhiteNoise{false};
    bool isVideoPlanA{false};
    bool INKTEXT{false};
    bool testPiggyTime{true};
    bool specialVideoModel{false};
    int specialVideoTimes{0};
    int specialVideoLastTime{0};
    int specialVideoCombo{0};
    int nowDaysVideo{0};
    int protectBundleIndex{3};
    bool protectBundle{false};
    bool protectMode{true};
    bool promoteEffectMode{true};
    bool comboTestMode{true};
    bool quoteTestMode{true};
    int quoteUnlockLevel{22};
    int quotoSpaceLevel{16};
    bool firstShowQuote{true};
    bool showQuoteTip{false};
    std::string quoteGuideMode{};
    int sepcialCombo{20};

    // Butterflies: event and first tree
    int butterflyLockIndex{70};
    bool firstGuideToButterUI{true};
    // Also selects the music in GameMusic::playButterflyBGM, where 0 to 3 each have a clip and
    // other values keep the current one.
    int butterActicity{0};
    int nextButterId{0};
    // The first tree's level, kind, id and name lists run in parallel, so an entry has to be added
    // or removed at the same position in all four. They are loaded as separate fields: a text that
    // lacks one leaves it empty while the others are filled, so compare the sizes before using a
    // common index.
    std::vector<int> butterflyLevel{};
    std::vector<int> butterflyKind{};
    std::vector<int> butterflyId{};
    std::vector<std::string> butterflyName{};
    int TreeLevel{0};
    int waitforUnlockButterId{0};
    int ActivityCollectButterfly{0};
    int pupaCount{0};
    std::vector<int> NewActivitySaveDay{};
    int OpenActivityLevelIndex{90000};
    int InActivityCollectPupa{0};
    // Has no stored text beside it, unlike EndStartPackTime, so it has to be worked out again
    // after each load.
    platform::DateTime activityEndTime{}; // not stored

    // Avatar, leaderboard entry and the other three trees
    int avaterRankIndex{6};
    bool isShowAvaterandRank{false};
    bool isShowRename{true};
    bool isShowRankGuide{false};
    int rankGuideIndex{90};
    bool firstIntoRank{true};
    // From here each further tree repeats the set of the first: a tree level, a next id and four
    // parallel lists. A field added for one tree is needed for the other three as well.
    int forestTreelevel{0};
    int forestNextButterId{0};
    std::vector<int> forestButterflyLevel{};
    std::vector<int> forestButterflyKind{};
    std::vector<int> forestButterflyId{};
    std::vector<std::string> forestButterflyName{};
    int gardenTreeLevel{0};
    int gardenNextButterId{0};
    std::vector<int> gardenButterflyLevel{};
    std::vector<int> gardenButterflyKind{};
    std::vector<int> gardenButterflyId{};
    std::vector<std::string> gardenButterflyName{};
    int purpleGardenTreeLevel{0};
    int purpleGardenNextButterId{0};
    std::vector<int> purpleGardenButterflyLevel{};
    std::vector<int> purpleGardenButterflyKind{};
    std::vector<int> purpleGardenButterflyId{};
    std::vector<std::string> purpleGardenButterflyName{};

    // One-day ad revenue events
    bool top10{true};
    bool top20{true};
    bool top30{true};
    bool top40{true};
    bool top50{true};

    // Quote mode
    int quoteLevelProcess{0};
    int curInLevel{0};
    std::vector<int> quoteLevelState{};
    std::vector<int> quoteLevelTipState{};
    int quoteUnlockLevelCount{0};
    int quoteUnlockChapterCount{0};
    int quoteLevelsInChapter{8};
    int quoteLevelsAllChapterCount{251};
    int quoteTips{2};
    int quoteTipCost{100};
    // Four entries, so an index into it has to stay within 0 to 3; operator[] does not check.
    std::array<int, 4> quoteAdInterval{4, 3, 3, 4};
    int quoteIntervalIndex{0};
    int curIntervalAccum{0};
    bool shouldADsShow{false};
    bool quoteNeedGuide{true};
    bool firstUnlockQuote{true};

    // Monthly ranking and leaderboards
    std::string lastLoginMonth{};
    int BrillianceStandardPerMonth{0};
    int accumPerMonth{0};
    int monthRankTopNum{0};
    int latestMonthRank{200};
    std::string latestLoginDate{};
    std::string myLocation{};
    std::string defaultLocation{"Region"};
    int lastMonthAccum{0};
    int monthlyBestAccum{0};
    std::string tempUserId{};
    bool initDataBase{false};
    std::string lastInitMonthlyBoardMonth{};
    bool needUpdateUserInfo{true};
    // Monthly counterparts of running totals such as boundWord and answerWord. The two are
    // separate fields, so starting a new month can set these to 0 without touching the totals.
    int levelProcessPerMonth{0};
    int boundWordPerMonth{0};
    int answerWordPerMonth{0};
    int quoteLevelPerMonth{0};
    int indexCheckInterval{-1};
    int indexCheckProgress{0};
    int noticeLevelRandomLimit{6};
    std::array<int, 5> indexCheckLevel{56, 88, 108, 124, 137};
    int noticeLevel{0};
    bool shouldShowLevelUpNotice{false};
    std::string levelUpNoticceMsg{};
    int checkTag{1};
    int noticeTag{-1};
    int lastIndex_MonthRegion{-1};
    int targetIndex_MonthRegion{-1};
    int lastIndex_MonthWorld{-1};
    int targetIndex_MonthWorld{-1};
    int lastIndex_MonthFriend{-1};
    int targetIndex_MonthFriend{-1};
    int noticeState{-1};

    // Social account and cloud backup
    std::string facebookUserID{};
    std::string facebookUserName{};
    std::string facebookUserPicture{};
    bool isFirstShowFBLoginGUide{true};
    bool isShouldShowFBLoginGuide{false};
    int fbLoginIndex{40};
    bool firstFBLogin{true};
    bool isFirstShowCloudStorage{true};
    std::string lastUploadDay{};
    int uploadMetaDataLevelProgress{0};

    // Daily gift streaks and retention events
    int GetDailyGiftDay2{-1};
    int GetDailyGiftDay3{-1};
    int GetDailyGiftDaysAccumStraight{0};
    bool GetDailyGiftStraight3DaysDone{false};
    int GetDailyGiftDaysAccum{0};
    bool GetDailyGift3DaysDone{false};
    int loginDaysAccum{0};
    std::vector<std::string> loginDates{};
    // The marks for days 1, 3, 7 and 30 exist twice, here and with the ending Retention. Setting
    // one does not set the other, and both sets are stored, unlike afLevelSent_, which covers a
    // single run.
    bool send1DayEvent{false};
    bool send3DayEvent{false};
    bool send7DayEvent{false};
    bool send30DayEvent{false};
    bool sendOldUserEventDone{false};
    bool shouldSendOldUserEvent{false};
    bool send1DayEventRetention{false};
    bool send3DayEventRetention{false};
    bool send7DayEventRetention{false};
    bool send30DayEventRetention{false};
    bool newerThan146{false};
    bool unLockLv80{false};
    int LoginDay{0};
    int SendEventLoginDay{0};

    // Weekend contest
    bool isInChampionshipVidizOvi{false};
    std::string robotInfo{};
    int spellScore{0};
    int spellIndex{-1};
    int lastSpellIndex{-1};
    // Held as text because it must outlast the run, as with crossTipEndTime; the DateTime members
    // of this class are all left out of the stored list.
    std::string spellEndTime{};
    int rocketGiftNum{0};
    int hammerGiftNum{0};
    int hintGiftNum{0};
    int beeGiftNum{0};
    int coinGiftNum{0};
    bool shouldShowSpellEndPoster{false};
    int spellLevelLimit{60};

    // Tools mode, events, offers and victory data
    bool FlowFB{false};
    bool isInInfiniteFire{false};
    bool isInfiniteFireBeenOpened{false};
    std::string InInfiniteFireEndTime{};
    int crossTipLevelLimit{70};
    std::string crossTipEndTime{};
    std::string FB_DeepLink{};
    bool isShowDailyGuide{true};
    bool testStartPack{false};
    // A working copy for the current run. After a load it is back at its default while
    // Str_EndStartPackTime holds the saved value, so it has to be rebuilt from the text, and a new
    // end time has to be put into the text before saving. The two pairs below follow the same
    // rule.
    platform::DateTime EndStartPackTime{}; // not stored
    std::string Str_EndStartPackTime{"0"};
    bool testStartPack_2{false};
    platform::DateTime EndStartPackTime_2{}; // not stored
    std::string Str_EndStartPackTime_2{"0"};
    bool testPassPack{false};
    platform::DateTime EndPassPackTime{}; // not stored
    std::string Str_EndPassPackTime{"0"};
    bool isShowActivityBundle{false};
    std::string Firebase_AF_Event{};
    std::vector<float> eveyDayMoney{};
    float daysValue{0};
    bool openGift{false};
    // Differs from the (0, 0) of a plain Point, so a profile without a saved gift position can be
    // told from one whose gift lies at the origin.
    Point gift{-1, -1};
    std::vector<int> combineList{};
    int envolutionLevel{0};

    bool removeAD{false};

private:
    // Incomplete here, which is enough to declare tree(); code that calls it needs the definition
    // first.
    struct Tree;
    Tree tree(int index);
    int activeTree() const;
    // The stock comes in by reference, so the call can change the member itself; the price is a
    // plain number, and its field cannot be changed through it.
    void booster(int& free, int cost, bool countFirst);
    // Both counters come in by reference, so pass two that belong together, such as answerWord
    // with answerWordPerMonth; a mixed pair would compile just as well.
    void countWord(int& lifetime, int& perMonth, std::string_view property);
    void bookContestPoints(int points);
    void bookMetaDataUpload();
    void sendPointsProperties();
    void payGift(const LevelGift& row);
    void startButterflyRun();
    void showTreeLevels() const;
    void newGiftHandFlight();
    void unlockQuoteChapter();
    void endContest();
    void startContest(int daysToMonday);

    // Attribution level events already sent in this run, by their level.
    std::array<bool, 10> afLevelSent_{};
};
