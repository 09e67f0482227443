/*
 * Runs the piggy bank and decides which timed bundle offer is on sale. Deposits from won levels
 * fill the bank up to its cap, and reaching the cap starts a time stamp that lasts until
 * resetPiggyBank. The offers form a chain of starter, second and pass, held in three flags and
 * their end times, and checkPurchaseActivity moves along it when called.
 */
#include "cloud/firebase_manager.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_calls.h"
#include "foundation/player/profile_dates.h"
#include "foundation/utils.h"

namespace {

constexpr int kOpeningCoins = 50;
constexpr int kUpgradedCapacity = 2000;
constexpr int kUpgradedDepositTimed = 125;
constexpr int kDeposit = 100;
constexpr int kTimedDeposit = 175;
constexpr int kIntroLevel = 32;

constexpr std::string_view kNoOffer = "0";
constexpr std::string_view kStarterOffer = "word_zorv_bundle_0006";
constexpr std::string_view kSecondOffer = "word_zorv_bundle_0008";
constexpr std::string_view kPassOffer = "word_zorv_bundle_0007";
constexpr platform::TimeSpan kOfferPause = platform::TimeSpan::fromHours(24);
constexpr platform::TimeSpan kSecondOfferLength = platform::TimeSpan::fromDays(1);
constexpr platform::TimeSpan kPassOfferLength = platform::TimeSpan::fromMinutes(30);

// An offer that follows a pause: starts once the pause after `previousEnd` is over.
bool startAfterPause(platform::DateTime now, platform::DateTime previousEnd, platform::DateTime& end,
                     std::string& endText, platform::TimeSpan length) {
    // The pause must be strictly longer than 24 hours, and the length counts from this call, not
    // from the end of the pause. After an end on Monday at 12:00, a first call on Wednesday at
    // 09:00 starts a one-day offer lasting until Thursday at 09:00.
    if (now - previousEnd <= kOfferPause) return false;
    end = now + length;
    endText = profile_dates::formatDateTime(end);
    return true;
}

} // namespace

int GameUser::addPiggyMoney() {
    // The cap cuts the last deposit: with a cap of 500, 450 plus 100 gives 500. Full therefore
    // means exactly equal, which addPiggyBankProcess relies on.
    piggyBankMoney = std::min(piggyBankMoney + piggyBankAddGole, piggyBankMaxValue);
    Save();
    return piggyBankMoney;
}

// Not a pure query: a full bank also gets its time stamp here.
bool GameUser::CheckBankIsFull() {
    if (piggyBankMoney < piggyBankMaxValue) return false;
    addPiggyBankProcess();
    return true;
}

void GameUser::addPiggyBankProcess() {
    // The test for 0 keeps the first stamp when this is called again for a bank that is still
    // full.
    if (StarPigCountTime == 0 && piggyBankMoney == piggyBankMaxValue)
        StarPigCountTime = VelmorGame::Utils::GetTimeStamp(true);
    Save();
}

void GameUser::firstSetPig() {
    piggyBankMoney = kOpeningCoins;
    Save();
}

// True once only, for the win that reached the index: with index 32, level 31 has been won and
// progress is 32. Clearing IntroducePiggyBank ends it.
bool GameUser::isFirstShowPiggyBank(int level) {
    if (!IntroducePiggyBank || firsgShowPiggyBankIndex != levelProcress || level + 1 != levelProcress)
        return false;
    IntroducePiggyBank = false;
    Save();
    return true;
}

bool GameUser::PiggyBankShow(int level) const {
    return ShowPiggyBank && levelProcress >= firsgShowPiggyBankIndex && level + 1 == levelProcress;
}

void GameUser::resetPiggyBank() {
    StarPigCountTime = 0;
    piggyBankMoney = 0;
    Save();
}

void GameUser::PiggyBanLevelUp() {
    piggyBankLevel = 2;
    piggyBankMaxValue = kUpgradedCapacity;
    piggyBankAddGole = testPiggyTime ? kUpgradedDepositTimed : kDeposit;
    Save();
}

void GameUser::textPiggyTimeMoney() {
    piggyBankAddGole = kTimedDeposit;
    firsgShowPiggyBankIndex = kIntroLevel;
    Save();
}

// Returns the id of the running offer, or "0". A finished stage falls through to the next within
// the same call, so flags and end times change here.
std::string GameUser::checkPurchaseActivity() {
    // Returning before the flags are touched keeps the chain at its stage while the remote switch
    // is off.
    if (!profile_calls::remote().OpenBundleActivity) return std::string{kNoOffer};
    const platform::DateTime now = platform::Clock::current().now();
    if (testStartPack) {
        // passLevel sets this end time when level 10 is won; until then there is no starter offer.
        if (profile_dates::isUnset(EndStartPackTime)) return std::string{kNoOffer};
        if (now < EndStartPackTime) return std::string{kStarterOffer};
        testStartPack = false;
        testStartPack_2 = true;
    } else if (!testStartPack_2 && !testPassPack) {
        return std::string{kNoOffer};
    }
    if (testStartPack_2) {
        if (profile_dates::isUnset(EndStartPackTime_2)) {
            bool started = startAfterPause(now, EndStartPackTime, EndStartPackTime_2, Str_EndStartPackTime_2,
                                           kSecondOfferLength);
            return std::string{started ? kSecondOffer : kNoOffer};
        }
        if (now < EndStartPackTime_2) return std::string{kSecondOffer};
        testStartPack_2 = false;
        testPassPack = true;
    }
    // Here the pass offer runs or is due.
    if (profile_dates::isUnset(EndPassPackTime)) {
        bool started =
            startAfterPause(now, EndStartPackTime_2, EndPassPackTime, Str_EndPassPackTime, kPassOfferLength);
        return std::string{started ? kPassOffer : kNoOffer};
    }
    if (now < EndPassPackTime) return std::string{kPassOffer};
    // With the last flag down, later calls leave at the early return above.
    testPassPack = false;
    return std::string{kNoOffer};
}
