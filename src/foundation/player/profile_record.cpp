/*
 * Keeps one player profile in memory and moves it between that object, its JSON text and the
 * TypeInfos entry of Storage. ReadFromLocal or a successful SetMyInstance has to come first: both
 * put a profile behind live() and set readDone, and until then Save refuses to write. Loading
 * builds a separate object through FromJson and swaps it in only once it has parsed, so bad text
 * never leaves a half-filled profile live. Save and GetMyDataWithJson serialise whatever live()
 * holds at that moment, not the object they are called on. The long table in fields() pairs member
 * pointers with their names.
 */
#include "foundation/player/game_user.h"
#include "foundation/storage.h"

#include <spdlog/spdlog.h>

namespace {

// Made on first use, so that code running before main may read the profile too.
std::unique_ptr<GameUser>& live() {
    // A function-local static is built when control first reaches it, and only that once. The
    // pointer is never null afterwards: each later assignment hands over either a fresh
    // make_unique result or a pointer already tested for null, which is why the rest of the code
    // dereferences it without asking.
    static std::unique_ptr<GameUser> profile = std::make_unique<GameUser>();
    // What goes back is a reference to the owning pointer itself, not to the profile, so that
    // loading, restoring and resetting can put another object in its place. Each such assignment
    // destroys the profile held before.
    return profile;
}
// Saving before the stored profile was read would overwrite it with defaults.
bool readDone = false;

} // namespace

// Builds a table of names and member pointers, nested as a tuple of groups. It holds no values of
// any particular profile; a member pointer needs an object before it yields data. Because the
// return type is deduced, code that uses the result must come after this body, so keep the
// definition above the functions that serialise. A member added to the class but not listed here
// causes no compile error, so remember to extend the table by hand.
auto GameUser::fields() {
    // The lambda is generic because a pointer to a string member and a pointer to an int member
    // are different types, and each call deduces its own. The names are string literals, which
    // live as long as the program, so the string_view stays valid after this function has
    // returned. The literal is also independent of the C++ identifier: renaming a member leaves
    // its string unchanged unless that is edited too.
    const auto f = [](std::string_view name, auto member) { return platform::field(name, member); };
    // The result type spells out each group and each entry in order, so adding, moving or removing
    // an entry changes the type itself. Keep at least two groups: std::tuple around one single
    // tuple would deduce a plain copy of it, and the nesting would be lost.
    return std::tuple{
        std::tuple{f("lastLifeRecoverTime", &GameUser::lastLifeRecoverTime), f("dateStr", &GameUser::dateStr),
                   f("keepPlayTims", &GameUser::keepPlayTims), f("keepStars", &GameUser::keepStars),
                   f("bestRecord", &GameUser::bestRecord), f("lastPlayTime", &GameUser::lastPlayTime),
                   f("GamePlayTimeCatch", &GameUser::GamePlayTimeCatch),
                   f("GamePlayBoundNum", &GameUser::GamePlayBoundNum),
                   f("GamePlayWrongCatch", &GameUser::GamePlayWrongCatch),
                   f("GamePlayChangeNum", &GameUser::GamePlayChangeNum),
                   f("GamePlayTipsNum", &GameUser::GamePlayTipsNum),
                   f("GamePlayRocketNum", &GameUser::GamePlayRocketNum),
                   f("GamePlayHummerNum", &GameUser::GamePlayHummerNum),
                   f("GamePlayDicNum", &GameUser::GamePlayDicNum),
                   f("GamePlayWordDicNum", &GameUser::GamePlayWordDicNum),
                   f("QuotePlayTimeCatch", &GameUser::QuotePlayTimeCatch),
                   f("QuotePlayWrongCatch", &GameUser::QuotePlayWrongCatch),
                   f("QuotePlayTipsNum", &GameUser::QuotePlayTipsNum)},
        std::tuple{f("version", &GameUser::version), f("userName", &GameUser::userName),
                   f("userPicture", &GameUser::userPicture), f("userPictureTemp", &GameUser::userPictureTemp),
                   f("adValue", &GameUser::adValue), f("adValue3", &GameUser::adValue3),
                   f("adValue4", &GameUser::adValue4), f("nowDayLevel", &GameUser::nowDayLevel)},
        std::tuple{f("Distribution_of_rewards", &GameUser::Distribution_of_rewards), f("D0", &GameUser::D0),
                   f("D1", &GameUser::D1), f("D2", &GameUser::D2), f("D3", &GameUser::D3),
                   f("D4", &GameUser::D4), f("D5", &GameUser::D5), f("D6", &GameUser::D6),
                   f("D7", &GameUser::D7), f("dailyGiftSaveDay", &GameUser::dailyGiftSaveDay),
                   f("nowDay", &GameUser::nowDay), f("saveGaDay", &GameUser::saveGaDay),
                   f("OpenAds", &GameUser::OpenAds)},
        std::tuple{f("levelProcress", &GameUser::levelProcress),
                   f("levelPage", &GameUser::levelPage),
                   f("levelPageItemIndex", &GameUser::levelPageItemIndex),
                   f("boundWord", &GameUser::boundWord),
                   f("achievementStar", &GameUser::achievementStar),
                   f("answerWord", &GameUser::answerWord),
                   f("quoteWord", &GameUser::quoteWord),
                   f("wrongWord", &GameUser::wrongWord),
                   f("GameMoney", &GameUser::GameMoney),
                   f("GameWaitAddMOneyPool", &GameUser::GameWaitAddMOneyPool),
                   f("GameWaitAddExtarPool", &GameUser::GameWaitAddExtarPool),
                   f("piggyBankMoney", &GameUser::piggyBankMoney),
                   f("piggyBankLevel", &GameUser::piggyBankLevel),
                   f("Brilliance", &GameUser::Brilliance),
                   f("BrilliancePool", &GameUser::BrilliancePool),
                   f("giftIndex", &GameUser::giftIndex),
                   f("leveTitleName", &GameUser::leveTitleName),
                   f("inkIndex", &GameUser::inkIndex),
                   f("inkOwn", &GameUser::inkOwn),
                   f("inkMoney", &GameUser::inkMoney),
                   f("inkUnlockIndex", &GameUser::inkUnlockIndex),
                   f("promoteHummer", &GameUser::promoteHummer),
                   f("promoteTip", &GameUser::promoteTip),
                   f("promoteRocket", &GameUser::promoteRocket),
                   f("promotebEE", &GameUser::promotebEE),
                   f("promoteHummerCost", &GameUser::promoteHummerCost),
                   f("promoteTipCost", &GameUser::promoteTipCost),
                   f("promoteRocketCost", &GameUser::promoteRocketCost),
                   f("promotebEEcost", &GameUser::promotebEEcost),
                   f("piggyBankMaxValue", &GameUser::piggyBankMaxValue),
                   f("piggyBankAddGole", &GameUser::piggyBankAddGole)},
        std::tuple{f("saveDataIndex", &GameUser::saveDataIndex), f("haveData", &GameUser::haveData),
                   f("canRate", &GameUser::canRate), f("newGiftHand", &GameUser::newGiftHand),
                   f("saveAnswer", &GameUser::saveAnswer), f("saveTip", &GameUser::saveTip),
                   f("Extra", &GameUser::Extra), f("special", &GameUser::special),
                   f("pupaList", &GameUser::pupaList)},
        std::tuple{f("firsShowExtra", &GameUser::firsShowExtra),
                   f("firstShowRocket", &GameUser::firstShowRocket),
                   f("firstShowHummer", &GameUser::firstShowHummer),
                   f("firstShowTip", &GameUser::firstShowTip),
                   f("firstShowExtraCoin", &GameUser::firstShowExtraCoin),
                   f("firstShowAllPromote", &GameUser::firstShowAllPromote),
                   f("needGuide", &GameUser::needGuide),
                   f("ShowPiggyBank", &GameUser::ShowPiggyBank),
                   f("IntroducePiggyBank", &GameUser::IntroducePiggyBank),
                   f("firstShowTitle", &GameUser::firstShowTitle),
                   f("firstShowRocketIndex", &GameUser::firstShowRocketIndex),
                   f("firstShowHummerIndex", &GameUser::firstShowHummerIndex),
                   f("firstShowTipsIndex", &GameUser::firstShowTipsIndex),
                   f("firstShowInkIndex", &GameUser::firstShowInkIndex),
                   f("firsgShowPiggyBankIndex", &GameUser::firsgShowPiggyBankIndex),
                   f("firstShowExtraCoinIndex", &GameUser::firstShowExtraCoinIndex),
                   f("firstShowAllPromoteIndex", &GameUser::firstShowAllPromoteIndex),
                   f("firstShowNewGiftHand", &GameUser::firstShowNewGiftHand),
                   f("firShowNewGiftHandBool", &GameUser::firShowNewGiftHandBool),
                   f("fitstShowTimeRewardIndex", &GameUser::fitstShowTimeRewardIndex),
                   f("firstShowTimeReward", &GameUser::firstShowTimeReward),
                   f("firstShowInterstitialAd", &GameUser::firstShowInterstitialAd)},
        std::tuple{f("DailyGetMoney", &GameUser::DailyGetMoney),
                   f("DailyGetTip", &GameUser::DailyGetTip),
                   f("DailyGetHummer", &GameUser::DailyGetHummer),
                   f("daysFreeAds", &GameUser::daysFreeAds),
                   f("UserVideo", &GameUser::UserVideo),
                   f("ABTEXT", &GameUser::ABTEXT),
                   f("StarPigCountTime", &GameUser::StarPigCountTime),
                   f("recoverPigTime", &GameUser::recoverPigTime),
                   f("TextDesignName", &GameUser::TextDesignName),
                   f("DataVersion", &GameUser::DataVersion),
                   f("downLoadJson", &GameUser::downLoadJson),
                   f("EvDCollectExtraWord", &GameUser::EvDCollectExtraWord),
                   f("SpellWrongWord", &GameUser::SpellWrongWord),
                   f("Notification", &GameUser::Notification),
                   f("TAFirstStarTime", &GameUser::TAFirstStarTime),
                   f("testPiggyBank", &GameUser::testPiggyBank),
                   f("isNewUser", &GameUser::isNewUser),
                   f("isWhiteNoise", &GameUser::isWhiteNoise),
                   f("isVideoPlanA", &GameUser::isVideoPlanA),
                   f("INKTEXT", &GameUser::INKTEXT),
                   f("testPiggyTime", &GameUser::testPiggyTime),
                   f("specialVideoModel", &GameUser::specialVideoModel),
                   f("specialVideoTimes", &GameUser::specialVideoTimes),
                   f("specialVideoLastTime", &GameUser::specialVideoLastTime),
                   f("specialVideoCombo", &GameUser::specialVideoCombo),
                   f("nowDaysVideo", &GameUser::nowDaysVideo),
                   f("protectBundleIndex", &GameUser::protectBundleIndex),
                   f("protectBundle", &GameUser::protectBundle),
                   f("protectMode", &GameUser::protectMode),
                   f("promoteEffectMode", &GameUser::promoteEffectMode),
                   f("comboTestMode", &GameUser::comboTestMode),
                   f("quoteTestMode", &GameUser::quoteTestMode),
                   f("quoteUnlockLevel", &GameUser::quoteUnlockLevel),
                   f("quotoSpaceLevel", &GameUser::quotoSpaceLevel),
                   f("firstShowQuote", &GameUser::firstShowQuote),
                   f("showQuoteTip", &GameUser::showQuoteTip),
                   f("quoteGuideMode", &GameUser::quoteGuideMode),
                   f("sepcialCombo", &GameUser::sepcialCombo)},
        std::tuple{f("butterflyLockIndex", &GameUser::butterflyLockIndex),
                   f("firstGuideToButterUI", &GameUser::firstGuideToButterUI),
                   f("butterActicity", &GameUser::butterActicity), f("nextButterId", &GameUser::nextButterId),
                   f("butterflyLevel", &GameUser::butterflyLevel),
                   f("butterflyKind", &GameUser::butterflyKind), f("butterflyId", &GameUser::butterflyId),
                   f("butterflyName", &GameUser::butterflyName), f("TreeLevel", &GameUser::TreeLevel),
                   f("waitforUnlockButterId", &GameUser::waitforUnlockButterId),
                   f("ActivityCollectButterfly", &GameUser::ActivityCollectButterfly),
                   f("pupaCount", &GameUser::pupaCount),
                   f("NewActivitySaveDay", &GameUser::NewActivitySaveDay),
                   f("OpenActivityLevelIndex", &GameUser::OpenActivityLevelIndex),
                   f("InActivityCollectPupa", &GameUser::InActivityCollectPupa)},
        std::tuple{f("avaterRankIndex", &GameUser::avaterRankIndex),
                   f("isShowAvaterandRank", &GameUser::isShowAvaterandRank),
                   f("isShowRename", &GameUser::isShowRename),
                   f("isShowRankGuide", &GameUser::isShowRankGuide),
                   f("rankGuideIndex", &GameUser::rankGuideIndex),
                   f("firstIntoRank", &GameUser::firstIntoRank),
                   f("forestTreelevel", &GameUser::forestTreelevel),
                   f("forestNextButterId", &GameUser::forestNextButterId),
                   f("forestButterflyLevel", &GameUser::forestButterflyLevel),
                   f("forestButterflyKind", &GameUser::forestButterflyKind),
                   f("forestButterflyId", &GameUser::forestButterflyId),
                   f("forestButterflyName", &GameUser::forestButterflyName),
                   f("gardenTreeLevel", &GameUser::gardenTreeLevel),
                   f("gardenNextButterId", &GameUser::gardenNextButterId),
                   f("gardenButterflyLevel", &GameUser::gardenButterflyLevel),
                   f("gardenButterflyKind", &GameUser::gardenButterflyKind),
                   f("gardenButterflyId", &GameUser::gardenButterflyId),
                   f("gardenButterflyName", &GameUser::gardenButterflyName),
                   f("purpleGardenTreeLevel", &GameUser::purpleGardenTreeLevel),
                   f("purpleGardenNextButterId", &GameUser::purpleGardenNextButterId),
                   f("purpleGardenButterflyLevel", &GameUser::purpleGardenButterflyLevel),
                   f("purpleGardenButterflyKind", &GameUser::purpleGardenButterflyKind),
                   f("purpleGardenButterflyId", &GameUser::purpleGardenButterflyId),
                   f("purpleGardenButterflyName", &GameUser::purpleGardenButterflyName)},
        std::tuple{f("top10", &GameUser::top10), f("top20", &GameUser::top20), f("top30", &GameUser::top30),
                   f("top40", &GameUser::top40), f("top50", &GameUser::top50)},
        std::tuple{f("quoteLevelProcess", &GameUser::quoteLevelProcess),
                   f("curInLevel", &GameUser::curInLevel), f("quoteLevelState", &GameUser::quoteLevelState),
                   f("quoteLevelTipState", &GameUser::quoteLevelTipState),
                   f("quoteUnlockLevelCount", &GameUser::quoteUnlockLevelCount),
                   f("quoteUnlockChapterCount", &GameUser::quoteUnlockChapterCount),
                   f("quoteLevelsInChapter", &GameUser::quoteLevelsInChapter),
                   f("quoteLevelsAllChapterCount", &GameUser::quoteLevelsAllChapterCount),
                   f("quoteTips", &GameUser::quoteTips), f("quoteTipCost", &GameUser::quoteTipCost),
                   f("quoteAdInterval", &GameUser::quoteAdInterval),
                   f("quoteIntervalIndex", &GameUser::quoteIntervalIndex),
                   f("curIntervalAccum", &GameUser::curIntervalAccum),
                   f("shouldADsShow", &GameUser::shouldADsShow),
                   f("quoteNeedGuide", &GameUser::quoteNeedGuide),
                   f("firstUnlockQuote", &GameUser::firstUnlockQuote)},
        std::tuple{f("lastLoginMonth", &GameUser::lastLoginMonth),
                   f("BrillianceStandardPerMonth", &GameUser::BrillianceStandardPerMonth),
                   f("accumPerMonth", &GameUser::accumPerMonth),
                   f("monthRankTopNum", &GameUser::monthRankTopNum),
                   f("latestMonthRank", &GameUser::latestMonthRank),
                   f("latestLoginDate", &GameUser::latestLoginDate),
                   f("myLocation", &GameUser::myLocation),
                   f("defaultLocation", &GameUser::defaultLocation),
                   f("lastMonthAccum", &GameUser::lastMonthAccum),
                   f("monthlyBestAccum", &GameUser::monthlyBestAccum),
                   f("tempUserId", &GameUser::tempUserId),
                   f("initDataBase", &GameUser::initDataBase),
                   f("lastInitMonthlyBoardMonth", &GameUser::lastInitMonthlyBoardMonth),
                   f("needUpdateUserInfo", &GameUser::needUpdateUserInfo),
                   f("levelProcessPerMonth", &GameUser::levelProcessPerMonth),
                   f("boundWordPerMonth", &GameUser::boundWordPerMonth),
                   f("answerWordPerMonth", &GameUser::answerWordPerMonth),
                   f("quoteLevelPerMonth", &GameUser::quoteLevelPerMonth),
                   f("indexCheckInterval", &GameUser::indexCheckInterval),
                   f("indexCheckProgress", &GameUser::indexCheckProgress),
                   f("noticeLevelRandomLimit", &GameUser::noticeLevelRandomLimit),
                   f("indexCheckLevel", &GameUser::indexCheckLevel),
                   f("noticeLevel", &GameUser::noticeLevel),
                   f("shouldShowLevelUpNotice", &GameUser::shouldShowLevelUpNotice),
                   f("levelUpNoticceMsg", &GameUser::levelUpNoticceMsg),
                   f("checkTag", &GameUser::checkTag),
                   f("noticeTag", &GameUser::noticeTag),
                   f("lastIndex_MonthRegion", &GameUser::lastIndex_MonthRegion),
                   f("targetIndex_MonthRegion", &GameUser::targetIndex_MonthRegion),
                   f("lastIndex_MonthWorld", &GameUser::lastIndex_MonthWorld),
                   f("targetIndex_MonthWorld", &GameUser::targetIndex_MonthWorld),
                   f("lastIndex_MonthFriend", &GameUser::lastIndex_MonthFriend),
                   f("targetIndex_MonthFriend", &GameUser::targetIndex_MonthFriend),
                   f("noticeState", &GameUser::noticeState)},
        std::tuple{f("facebookUserID", &GameUser::facebookUserID),
                   f("facebookUserName", &GameUser::facebookUserName),
                   f("facebookUserPicture", &GameUser::facebookUserPicture),
                   f("isFirstShowFBLoginGUide", &GameUser::isFirstShowFBLoginGUide),
                   f("isShouldShowFBLoginGuide", &GameUser::isShouldShowFBLoginGuide),
                   f("fbLoginIndex", &GameUser::fbLoginIndex), f("firstFBLogin", &GameUser::firstFBLogin),
                   f("isFirstShowCloudStorage", &GameUser::isFirstShowCloudStorage),
                   f("lastUploadDay", &GameUser::lastUploadDay),
                   f("uploadMetaDataLevelProgress", &GameUser::uploadMetaDataLevelProgress)},
        std::tuple{f("GetDailyGiftDay2", &GameUser::GetDailyGiftDay2),
                   f("GetDailyGiftDay3", &GameUser::GetDailyGiftDay3),
                   f("GetDailyGiftDaysAccumStraight", &GameUser::GetDailyGiftDaysAccumStraight),
                   f("GetDailyGiftStraight3DaysDone", &GameUser::GetDailyGiftStraight3DaysDone),
                   f("GetDailyGiftDaysAccum", &GameUser::GetDailyGiftDaysAccum),
                   f("GetDailyGift3DaysDone", &GameUser::GetDailyGift3DaysDone),
                   f("loginDaysAccum", &GameUser::loginDaysAccum),
                   f("loginDates", &GameUser::loginDates),
                   f("send1DayEvent", &GameUser::send1DayEvent),
                   f("send3DayEvent", &GameUser::send3DayEvent),
                   f("send7DayEvent", &GameUser::send7DayEvent),
                   f("send30DayEvent", &GameUser::send30DayEvent),
                   f("sendOldUserEventDone", &GameUser::sendOldUserEventDone),
                   f("shouldSendOldUserEvent", &GameUser::shouldSendOldUserEvent),
                   f("send1DayEventRetention", &GameUser::send1DayEventRetention),
                   f("send3DayEventRetention", &GameUser::send3DayEventRetention),
                   f("send7DayEventRetention", &GameUser::send7DayEventRetention),
                   f("send30DayEventRetention", &GameUser::send30DayEventRetention),
                   f("newerThan146", &GameUser::newerThan146),
                   f("unLockLv80", &GameUser::unLockLv80),
                   f("LoginDay", &GameUser::LoginDay),
                   f("SendEventLoginDay", &GameUser::SendEventLoginDay)},
        std::tuple{f("isInChampionshipVidizOvi", &GameUser::isInChampionshipVidizOvi),
                   f("robotInfo", &GameUser::robotInfo), f("spellScore", &GameUser::spellScore),
                   f("spellIndex", &GameUser::spellIndex), f("lastSpellIndex", &GameUser::lastSpellIndex),
                   f("spellEndTime", &GameUser::spellEndTime), f("rocketGiftNum", &GameUser::rocketGiftNum),
                   f("hammerGiftNum", &GameUser::hammerGiftNum), f("hintGiftNum", &GameUser::hintGiftNum),
                   f("beeGiftNum", &GameUser::beeGiftNum), f("coinGiftNum", &GameUser::coinGiftNum),
                   f("shouldShowSpellEndPoster", &GameUser::shouldShowSpellEndPoster),
                   f("spellLevelLimit", &GameUser::spellLevelLimit)},
        std::tuple{f("FlowFB", &GameUser::FlowFB),
                   f("isInInfiniteFire", &GameUser::isInInfiniteFire),
                   f("isInfiniteFireBeenOpened", &GameUser::isInfiniteFireBeenOpened),
                   f("InInfiniteFireEndTime", &GameUser::InInfiniteFireEndTime),
                   f("crossTipLevelLimit", &GameUser::crossTipLevelLimit),
                   f("crossTipEndTime", &GameUser::crossTipEndTime),
                   f("FB_DeepLink", &GameUser::FB_DeepLink),
                   f("isShowDailyGuide", &GameUser::isShowDailyGuide),
                   f("testStartPack", &GameUser::testStartPack),
                   f("Str_EndStartPackTime", &GameUser::Str_EndStartPackTime),
                   f("testStartPack_2", &GameUser::testStartPack_2),
                   f("Str_EndStartPackTime_2", &GameUser::Str_EndStartPackTime_2),
                   f("testPassPack", &GameUser::testPassPack),
                   f("Str_EndPassPackTime", &GameUser::Str_EndPassPackTime),
                   f("isShowActivityBundle", &GameUser::isShowActivityBundle),
                   f("Firebase_AF_Event", &GameUser::Firebase_AF_Event),
                   f("eveyDayMoney", &GameUser::eveyDayMoney),
                   f("daysValue", &GameUser::daysValue),
                   f("openGift", &GameUser::openGift),
                   f("gift", &GameUser::gift),
                   f("combineList", &GameUser::combineList),
                   f("envolutionLevel", &GameUser::envolutionLevel),
                   f("removeAD", &GameUser::removeAD)}};
}

// The reference is good only until the profile is replaced. ReadFromLocal (when text was stored),
// a successful SetMyInstance and ResetForTests each destroy the old object, so fetch the instance
// again after any of them instead of keeping a reference across the call. Before the first load
// this gives a default-built profile rather than failing.
GameUser& GameUser::Instance() {
    return *live();
}

// Works on the profile passed in and touches neither live() nor readDone, so it can serialise an
// object that is not the live one. Save and GetMyDataWithJson both go through it, which keeps the
// stored text and the exported text in the same form.
std::string GameUser::ToJson(const GameUser& user) {
    std::string out;
    // Sets aside room up front so that the string need not regrow many times while the long record
    // is appended. It is no limit and adds no characters: the length is still 0 here, and a record
    // of 10000 characters comes out whole after the string has grown.
    out.reserve(8192);
    platform::appendRecord(out, user);
    return out;
}

// Returns a new profile owned by the caller, or null when the text does not parse or readRecord
// turns it down. The two failures look the same to the caller. The live profile is not involved,
// so ReadFromLocal and SetMyInstance can test the result first and decide then what to do with the
// present one.
std::unique_ptr<GameUser> GameUser::FromJson(std::string_view text) {
    auto doc = platform::JsonDocument::parse(text);
    if (!doc) return nullptr;
    // Reading starts from a default-built object, so a member that readRecord does not set keeps
    // its default and not a value from the current profile. MergeJson differs in just this point,
    // as it reads over the values already there.
    auto user = std::make_unique<GameUser>();
    // On failure the partly read object is dropped here together with its unique_ptr, so callers
    // see either an accepted profile or none.
    if (!platform::readRecord(doc->root(), *user)) return nullptr;
    return user;
}

// Reads the given fields over this object in place, where FromJson would start from defaults.
// There is no working copy to go back to: anything readRecord has written stays, even when it then
// returns false. Nothing is stored either; the change lives in memory until Save runs, and Save
// writes live(), so a merge into some other object does not reach storage that way.
bool GameUser::MergeJson(std::string_view fields) {
    auto doc = platform::JsonDocument::parse(fields);
    // The order of the tests matters, since root() may be asked for only after a successful parse.
    // Text such as [1, 2] is valid JSON but not an object, so the second test ends the call with
    // false before any member is touched.
    return doc && doc->root().isObject() && platform::readRecord(doc->root(), *this);
}

// Writes the whole live profile each time, not just what changed. The caller gets no result: when
// the gate is closed the only sign is the log line, and the change remains in memory alone.
void GameUser::Save() {
    // readDone starts as false and is set by ReadFromLocal and by a successful SetMyInstance. A
    // setter called earlier, say setUserName during start-up, changes the default profile but
    // stores nothing, and a ReadFromLocal that then loads a stored profile discards that change.
    if (!readDone) {
        spdlog::error("GameUser::Save before the stored profile was read; not saved");
        return;
    }
    Storage::WriteConfig(Storage::TypeInfos, ToJson(*live()));
}

// Gives the text that Save would write at this moment, but without its readDone test. Called
// before any load it therefore returns the defaults plus whatever was changed since, so load first
// if the text is to serve as a backup. SetMyInstance takes text of this form.
std::string GameUser::GetMyDataWithJson() {
    return ToJson(*live());
}

// Three cases: no stored text leaves the current live profile as it is, readable text replaces it,
// and rejected text replaces it with defaults. In each of them saving is allowed afterwards. The
// result says whether any text was stored, not whether it could be read, so rejected text gives
// true as well. A second call loads again and loses changes not yet saved.
bool GameUser::ReadFromLocal() {
    std::string text = Storage::ReadConfig(Storage::TypeInfos, "");
    if (!text.empty()) {
        // FromJson gives null for text it cannot accept, and the test in the condition keeps that
        // null out of live(). The name stored exists only within this if and its else.
        if (auto stored = FromJson(text)) {
            live() = std::move(stored);
        } else {
            // The text is handed over before defaults take the profile's place. From then on Save
            // is open and writes to the same TypeInfos entry, so the next save would replace the
            // only copy left there.
            Storage::KeepRejected(Storage::TypeInfos, text);
            live() = std::make_unique<GameUser>();
        }
    }
    // Set whichever case applied, a first run with nothing stored included; otherwise a new
    // player's profile could never be saved. It also comes before CheckCompatible, so a Save made
    // from inside that call would pass the gate.
    readDone = true;
    // Goes through live() and not through this, because the object the method was called on may be
    // the one just replaced. For the same reason nothing after the swap reads a member directly.
    live()->CheckCompatible();
    return !text.empty();
}

// Replaces the live profile with one read from a backup, then stores it at once. It is all or
// nothing: the text is parsed into a separate object first, and on failure neither the live
// profile, readDone nor the stored text changes. Apart from the six contest fields copied below,
// the backup's values win. If the local spellScore is 12 and the backup holds 90, the result keeps
// 12, while userName comes from the backup.
bool GameUser::SetMyInstance(std::string_view jsonstr) {
    auto restored = FromJson(jsonstr);
    if (!restored) {
        spdlog::error("GameUser::SetMyInstance: the backup is not a profile; the local one stays");
        return false;
    }
    // The weekend contest runs on this device; a backup does not carry it over.
    restored->spellScore = spellScore;
    // These copies read members of this object, so they must all be made before the swap below,
    // which may destroy it. A further field that should stay with the device belongs in this
    // block, ahead of the move.
    restored->spellIndex = spellIndex;
    restored->robotInfo = robotInfo;
    restored->isInChampionshipVidizOvi = isInChampionshipVidizOvi;
    restored->lastSpellIndex = lastSpellIndex;
    restored->spellEndTime = spellEndTime;
    // Assigning to the unique_ptr deletes the profile it held, which is this very object when the
    // call came through Instance(). References obtained earlier from Instance() end here too.
    live() = std::move(restored); // `this` may be gone from here on
    // A restore may come before any ReadFromLocal. The restored profile is then the one to keep,
    // so the gate is opened by hand; without this line the Save that follows would only log an
    // error and the backup would be gone at the next start.
    readDone = true;
    Save();
    return true;
}

// Takes the string by value and moves it, so a caller passing a temporary pays for no extra copy.
// Since Save serialises live(), call this on Instance(); on any other object the name would change
// there while the unchanged live profile was written.
void GameUser::setUserName(std::string _name) {
    userName = std::move(_name);
    Save();
}

// Stores the index as given and writes the whole profile at once, under the same conditions as
// setUserName: the object must be the live one, and before the first load the new value stays in
// memory only.
void GameUser::setUserPictire(int _index) {
    userPicture = _index;
    Save();
}

// Brings back the state at program start, with a default profile and saving blocked, so one test's
// profile does not leak into the next. A test must call ReadFromLocal or SetMyInstance before Save
// will write again. Storage is not cleared here: text saved by an earlier test is still found by
// the next ReadFromLocal.
void GameUser::ResetForTests() {
    // A new object is put in place instead of resetting the pointer to null, because Instance,
    // Save and the others dereference live() without a test.
    live() = std::make_unique<GameUser>();
    readDone = false;
}
