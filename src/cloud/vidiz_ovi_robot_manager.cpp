/*
 * Runs the contest from its field of robots to the final reward. InitRobot loads or draws the
 * robots, credits the closed time, ranks everyone and lets update go live a frame later; from then
 * on each level a robot passes is saved, ranked and shown. AddPlayerPoints feeds in the player's
 * side, and CLearLastActivity settles the contest and empties the field. The ranking list holds
 * bare pointers into RobotsList and MyData, so all three must be rebuilt or cleared together.
 * Ranks count from 0, and -1 means none.
 */
#include "cloud/vidiz_ovi_robot_manager.h"

#include "board/ui_game.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_side_bubble_tip.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <spdlog/spdlog.h>

namespace {

using nlohmann::json;

// The contest's rank bubble waits for the board in play, with no rank screen and no bubble up.
bool mayShowRankBubble() {
    // The checks on the control and the bubble come first because the last condition reads the
    // bubble's node. An active bubble blocks another one.
    const auto* control = UIControl::selfInstance;
    if (!control || !control->uISideBubbleTip) return false;
    const bool playing = control->uIGame && control->uIGame->isGamePlay();
    return !control->InStack(UIPVP_Rank::kStackName) && control->InStack("UIGame") && playing &&
           !control->uISideBubbleTip->node().activeSelf();
}

void showRankBubble() {
    auto* control = UIControl::selfInstance;
    if (!control || !control->uISideBubbleTip) return;
    control->uISideBubbleTip->Init(UISideBubbleTip::Contest);
    control->uISideBubbleTip->Show(true);
}

void moveRankScreen(const std::vector<PlayersData*>& players) {
    if (auto* control = UIControl::selfInstance; control && control->uIPVP_Rank)
        control->uIPVP_Rank->CheckAllItemsIndexChange(players);
}

struct Reward {
    int rockets, hammers, hints, bees, coins;
};
// By final place: 1st, 2nd, 3rd, 4th-5th, 6th-7th, below.
constexpr std::array<Reward, 6> kRewards{{{2, 3, 5, 10, 500},
                                          {0, 2, 3, 5, 300},
                                          {0, 0, 2, 3, 200},
                                          {0, 0, 2, 0, 100},
                                          {0, 0, 0, 0, 100},
                                          {0, 0, 0, 0, 50}}};
constexpr std::array<int, 8> kRewardRow{0, 1, 2, 3, 3, 4, 4, 5}; // place -> row; 7 and below share the last

const Reward& rewardFor(int place) {
    // Place 4, the fifth, gives row 3: two hints and 100 coins. Place 12 is capped to 7 and gets
    // the last row, as does a negative place.
    const int row = place < 0 ? 5 : kRewardRow[static_cast<std::size_t>(std::min(place, 7))];
    return kRewards[static_cast<std::size_t>(row)];
}

platform::Random& chance() {
    return platform::Random::current();
}

json stored(const VidizOviRobot& r) {
    const auto& d = r.robotData;
    return {{"robotData",
             {{"playerName", d.playerName},
              {"playerPicture", d.playerPicture},
              {"playerScore", d.playerScore},
              {"isRobot", d.isRobot},
              {"id", d.id}}},
            {"robotLevelProcess", r.robotLevelProcess},
            {"passLevelSpeed", r.passLevelSpeed},
            {"activiteRate", r.activiteRate},
            {"sleepCheckTimeInterval", r.sleepCheckTimeInterval},
            {"activiteCheckTimeInterval", r.activiteCheckTimeInterval},
            {"alreadySpentTime", r.alreadySpentTime},
            {"RoundOver", r.RoundOver}};
}

// A stored robot, or nothing when a field is missing or of the wrong kind.
std::unique_ptr<VidizOviRobot> rebuilt(const json& j) {
    // Reads less than stored writes. The speed, the robot mark and the running timers are set
    // again by buildEntries, and RoundOver starts false, so a reloaded robot is not held back.
    try {
        auto r = std::make_unique<VidizOviRobot>();
        const auto& d = j.at("robotData");
        r->robotData.playerName = d.at("playerName").get<std::string>();
        r->robotData.playerPicture = d.at("playerPicture").get<int>();
        r->robotData.playerScore = d.at("playerScore").get<int>();
        r->robotData.id = d.at("id").get<int>();
        r->robotLevelProcess = j.at("robotLevelProcess").get<int>();
        r->activiteRate = j.at("activiteRate").get<float>();
        r->sleepCheckTimeInterval = j.at("sleepCheckTimeInterval").get<float>();
        r->activiteCheckTimeInterval = j.at("activiteCheckTimeInterval").get<float>();
        r->alreadySpentTime = j.at("alreadySpentTime").get<double>();
        return r;
    } catch (const json::exception&) {
        return nullptr;
    }
}

} // namespace

std::vector<std::string> VidizOviRobotManager::ChooseNames(const std::string& poolJson) {
    std::vector<std::string> usable;
    // With exceptions switched off, bad text gives a value that is not an array, so the pool
    // counts as empty and made names fill the list.
    const auto pool = json::parse(poolJson, nullptr, false);
    if (pool.is_array()) {
        for (const auto& entry : pool) {
            if (!entry.is_object() || !entry.contains("user_name") || !entry["user_name"].is_string())
                continue;
            auto name = entry["user_name"].get<std::string>();
            if (name != "You" && name != "you") usable.push_back(std::move(name));
        }
    }
    std::vector<std::string> chosen;
    std::set<std::size_t> taken;
    // Capping the count at the usable names lets the loop below end, since each index can be taken
    // only once.
    const std::size_t wanted = std::min<std::size_t>(kRobots, usable.size());
    while (chosen.size() < wanted) {
        const auto i = static_cast<std::size_t>(chance().rangeExclusive(0, static_cast<int>(usable.size())));
        if (taken.insert(i).second) chosen.push_back(usable[i]);
    }
    // Too few in the pool: made names take the remaining places.
    for (int n = 1; chosen.size() < kRobots; ++n) {
        std::string made = "Speller " + std::to_string(n);
        // A made name already drawn from the pool is skipped and the next number tried. With 17
        // usable names and no such clash, "Speller 1" and "Speller 2" fill the field.
        if (std::find(chosen.begin(), chosen.end(), made) == chosen.end()) chosen.push_back(std::move(made));
    }
    return chosen;
}

void VidizOviRobotManager::createRobots(bool named) {
    // Unnamed robots get empty names; that serves the final settlement, which needs only their
    // scores.
    const auto names = named ? ChooseNames(namePool) : std::vector<std::string>(kRobots);
    const int level = GameUser::Instance().levelProcress;
    for (int k = 0; k < kRobots; ++k) {
        auto r = std::make_unique<VidizOviRobot>();
        // Robots start near the player: at level 800 they draw 300 to 799, and up to level 500
        // they draw 1 to 499.
        r->robotLevelProcess =
            level <= 500 ? chance().rangeInclusive(1, 499) : chance().rangeInclusive(level - 500, level - 1);
        r->activiteRate = chance().rangeInclusive(0, 99) >= 50 ? chance().rangeInclusive(0.5f, 0.8f)
                                                               : chance().rangeInclusive(0.2f, 0.6f);
        r->sleepCheckTimeInterval = static_cast<float>(chance().rangeInclusive(100, 299));
        r->activiteCheckTimeInterval = static_cast<float>(chance().rangeInclusive(400, 599));
        // The upper bound is kept at 1 or more, so the range stays valid when no avatar count has
        // been set.
        r->robotData.playerPicture = chance().rangeInclusive(1, std::max(1, avatarCount - 1));
        r->robotData.playerName = names[static_cast<std::size_t>(k)];
        r->robotData.id = k;
        RobotsList.push_back(std::move(r));
    }
}

bool VidizOviRobotManager::loadStored() {
    const auto stored = json::parse(GameUser::Instance().robotInfo, nullptr, false);
    // The field loads whole or not at all. Robots gather in a local list first, so a failure
    // halfway leaves RobotsList as it was.
    if (!stored.is_array() || stored.size() != kRobots) return false;
    std::vector<std::unique_ptr<VidizOviRobot>> robots;
    for (const auto& j : stored) {
        auto r = rebuilt(j);
        if (!r) return false;
        robots.push_back(std::move(r));
    }
    RobotsList = std::move(robots);
    return true;
}

void VidizOviRobotManager::buildEntries(bool named) {
    RobotsList.clear();
    AllSpellPlayersInfo.clear();
    const auto& user = GameUser::Instance();
    // Unreadable stored robots are replaced by a new field rather than left out.
    if (user.robotInfo.empty() || !loadStored()) {
        if (!user.robotInfo.empty())
            spdlog::warn("the stored contest robots do not read; new ones are drawn");
        createRobots(named);
    }
    for (auto& r : RobotsList) {
        r->robotData.isRobot = true;
        // Speed depends on the level, so it is drawn afresh for loaded and new robots alike,
        // before any catch-up divides by it.
        r->passLevelSpeed = VidizOviRobot::DrawPassLevelSpeed(r->robotLevelProcess);
        r->state = VidizOviRobot::Asleep;
        r->activeJudgeTime = r->passLevelJudgeTime = 0;
        r->checkTimeInterval = 0;
        // The pointer stays good when RobotsList grows, because each robot is allocated on its
        // own; it ends when the robot is destroyed.
        AllSpellPlayersInfo.push_back(&r->robotData);
    }
    MyData = std::make_unique<PlayersData>(
        PlayersData{user.userName, user.userPicture, user.spellScore, false, kPlayerId});
    // The player goes in last, so the first stable sort ranks robots with an equal score ahead.
    AllSpellPlayersInfo.push_back(MyData.get());
}

void VidizOviRobotManager::InitRobot() {
    // Keeps update from running on the field until ActivateWhenCaughtUp switches it on again.
    isRobotsActive = false;
    buildEntries(true);
    robotSimulateDoneAccum = 0;
    for (auto& r : RobotsList) {
        r->Simulate();
        ++robotSimulateDoneAccum;
    }
    // Saved right after the catch-up, so that a restart starts from the new credited moments and
    // does not pay the same hours twice.
    SaveRobotsInfo();
    SortPlayersInfoWithScore();
    SetUserIndex();
    for (auto& r : RobotsList)
        r->FirstIn();
    scene().routines().start(node(), ActivateWhenCaughtUp());
}

engine::Routine VidizOviRobotManager::ActivateWhenCaughtUp() {
    // InitRobot has counted all 19 before it starts this routine, so the loop ends at once and
    // just the single frame below is waited.
    while (robotSimulateDoneAccum <= kRobots - 1)
        co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    isRobotsActive = true;
}

void VidizOviRobotManager::SortPlayersInfoWithScore() {
    // Being stable, the sort keeps the present order on equal scores: a rank changes hands only
    // when one score passes the other.
    std::stable_sort(
        AllSpellPlayersInfo.begin(), AllSpellPlayersInfo.end(),
        [](const PlayersData* a, const PlayersData* b) { return a->playerScore > b->playerScore; });
}

void VidizOviRobotManager::SetUserIndex() {
    auto& user = GameUser::Instance();
    auto mine = std::find_if(AllSpellPlayersInfo.begin(), AllSpellPlayersInfo.end(),
                             [](const PlayersData* p) { return !p->isRobot; });
    if (mine == AllSpellPlayersInfo.end()) return;
    const int place = static_cast<int>(mine - AllSpellPlayersInfo.begin());
    // The flag is overwritten on each call and tells whether this ranking differs from the stored
    // one. It must be worked out before the new place is stored.
    playerRankChange = user.spellIndex == -1 || user.spellIndex != place;
    user.spellIndex = place;
    GameUser::Save();
}

void VidizOviRobotManager::SaveRobotsInfo() {
    json all = json::array();
    for (const auto& r : RobotsList)
        all.push_back(stored(*r));
    GameUser::Instance().robotInfo = all.dump();
    GameUser::Save();
}

void VidizOviRobotManager::AddPlayerPoints(int points) {
    if (!GameUser::Instance().isInChampionshipVidizOvi) return;
    if (MyData) {
        // Only the entry is raised here, not the profile's spellScore. A new field reads its score
        // from the profile, so the caller must have added the points there already.
        MyData->playerScore += points;
    } else {
        InitRobot(); // a restored contest can arrive without its field; the new entry has the points
    }
    SortPlayersInfoWithScore();
    SetUserIndex();
    moveRankScreen(AllSpellPlayersInfo);
}

void VidizOviRobotManager::update(float dt) {
    if (!isRobotsActive || RobotsList.size() < kRobots) return;
    for (int i = 0; i < kRobots; ++i) {
        auto& robot = *RobotsList[static_cast<std::size_t>(i)];
        if (!robot.RobotUpdate(dt)) continue;
        SaveRobotsInfo();
        SortPlayersInfoWithScore();
        SetUserIndex();
        if (playerRankChange && mayShowRankBubble()) {
            // Cleared only when the bubble really shows; if the board is not ready, the flag stays
            // up until the next ranking.
            playerRankChange = false;
            showRankBubble();
        }
        moveRankScreen(AllSpellPlayersInfo);
        // Released last, once the level is saved and ranked; until then the robot cannot pass
        // another.
        robot.RoundOver = false;
    }
}

void VidizOviRobotManager::CLearLastActivity() {
    isRobotsActive = false;
    // Must run before the score and the stored robots are wiped below, since it reads both from
    // the profile.
    buildEntries(false);
    for (auto& r : RobotsList)
        r->ClearLastActivity();
    SortPlayersInfoWithScore();
    SetUserIndex();
    RobotsList.clear();
    AllSpellPlayersInfo.clear();
    MyData.reset();
    auto& user = GameUser::Instance();
    // The final place is copied before it is reset, because the report and the reward below use
    // the copy.
    user.lastSpellIndex = user.spellIndex;
    user.spellIndex = -1;
    user.spellScore = 0;
    // Empty robot text makes the next InitRobot draw a new field.
    user.robotInfo.clear();
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "spell_final_rank",
                                       static_cast<long long>(user.lastSpellIndex));
    const Reward& reward = rewardFor(user.lastSpellIndex);
    // Gifts are added to what is already waiting, so earlier ones are kept.
    user.rocketGiftNum += reward.rockets;
    user.hammerGiftNum += reward.hammers;
    user.hintGiftNum += reward.hints;
    user.beeGiftNum += reward.bees;
    user.coinGiftNum += reward.coins;
    user.shouldShowSpellEndPoster = true;
    GameUser::Save();
}
