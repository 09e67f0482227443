/*
 * Runs the part of loading that depends on the player's group: it settles the group, builds the
 * level file names for it, then reads the current chapter, the theme table, the gift boxes and the
 * particle list. starReadLevelJson drives the stages as a routine that gives up the frame between
 * them and looks the map up again after each wait. The names have to be in place before the
 * current chapter is read. Results go to the map, the player's profile and UIControl; when there
 * is no UIControl, its share is skipped.
 */
#include "board/game_map.h"
#include "cloud/firebase_storage_manager.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "quote/quote_pieces.h"
#include "quote/ui_levels_challenge.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

constexpr std::string_view kGroupA = "ATEXT";
constexpr std::string_view kGroupB = "BTEXT";
constexpr std::string_view kGroupC = "CTEXT";
constexpr int kExtraCoinIndexA = 9;
constexpr int kExtraCoinIndexOther = 8;
// Bounds the work between two waits while the particle list is handed over.
constexpr int kParticlesPerFrame = 5;

// Group B and C's first sections: groups 2 to 7 hold these names, five each, in this order.
constexpr std::array<std::string_view, 30> kRegroupedNames = {
    "2_1", "4_1", "4_2", "4_3", "4_4", "4_5", "5_1", "5_2", "5_3", "5_4", "5_5", "6_1", "6_2", "6_3", "6_4",
    "6_5", "7_1", "7_2", "7_3", "7_4", "7_5", "8_1", "8_2", "8_3", "8_4", "8_5", "9_1", "9_2", "9_3", "9_4"};

struct GroupRule {
    int below; // drawn numbers under this
    std::string_view group, value, tag;
};
// Searched from the top, so the bounds must rise. Of the drawn numbers 0 to 99, 0 to 10 give
// ATEXT, 11 to 60 CTEXT and 61 to 99 BTEXT.
constexpr std::array kGroupRules = {GroupRule{11, kGroupA, "A", "A_player"},
                                    GroupRule{61, kGroupC, "C", "C_player"},
                                    GroupRule{100, kGroupB, "B", "B_player"}};

// An unknown group falls back to the last rule, so a reference can be returned for whatever text
// comes in.
const GroupRule& ruleFor(std::string_view group) {
    for (const GroupRule& rule : kGroupRules)
        if (rule.group == group) return rule;
    return kGroupRules.back();
}

int extraCoinIndexFor(std::string_view group) {
    return group == kGroupA ? kExtraCoinIndexA : kExtraCoinIndexOther;
}

// Gives null once the handle no longer leads to a node, which is how the routine learns that it
// has to stop.
GameMap* mapOf(const engine::NodeHandle& self) {
    return self ? self->get<GameMap>() : nullptr;
}

void addParticle(UIControl& control, const ParticaleInfo& p) {
    PrefabsParticale placement;
    placement.Init(p.name, p.offect_X, p.offect_Y, p.Rotation_X, p.Rotation_Y, p.Rotation_Z);
    control.prefabsParticales.push_back(std::move(placement));
}

} // namespace

// A name's position is its section number minus one, so both branches must fill the same entries
// before they meet. For ATEXT, groups 0, 1 and 4 to 9 take entries 0 to 37; the other branch fills
// these with 3 + 5 + 30 names. Entry 38 is base_level_group_10_1 in both.
std::vector<std::string> GameMap::levelNamesFor(std::string_view group, int totalJson) {
    constexpr int kFirstGroupFiles = 3, kGroupFiles = 5;
    std::vector<std::string> names;
    auto addGroup = [&names](std::string_view prefix, int g, int files) {
        for (int j = 1; j <= files; ++j)
            names.push_back(fmt::format("{}_{}_{}", prefix, g, j));
    };
    if (group == kGroupA) {
        // With totalJson at 376 this gives 3 + 373 * 5 = 1868 names.
        for (int g = 0; g < totalJson; ++g)
            if (g != 2 && g != 3) addGroup("base_level_group", g, g == 0 ? kFirstGroupFiles : kGroupFiles);
        return names;
    }
    constexpr int kFirstPlainGroup = 8, kRegroupedShift = 2;
    addGroup("Velmorbase_level_group", 0, kFirstGroupFiles);
    addGroup("Velmorbase_level_group", 1, kGroupFiles);
    for (std::string_view name : kRegroupedNames)
        names.push_back(fmt::format("Velmorbase_level_group_{}", name));
    // The shift makes up for the two group numbers skipped for ATEXT: g = 8 names group 10, and g
    // = 375 names group 377.
    for (int g = kFirstPlainGroup; g < totalJson; ++g)
        addGroup("base_level_group", g + kRegroupedShift, kGroupFiles);
    return names;
}

std::string GameMap::groupForNumber(int drawn) {
    for (const GroupRule& rule : kGroupRules)
        if (drawn < rule.below) return std::string(rule.group);
    // Reached by numbers of 100 and above, which pass every bound.
    return std::string(kGroupRules.back().group);
}

void GameMap::assignLevelGroup() {
    GameUser& user = GameUser::Instance();
    // A stored group is kept, since another one would change which level files the player gets.
    // The tag and the user property are therefore sent only when a group is first given.
    if (!user.ABTEXT.empty()) return;
    const UIControl* control = UIControl::selfInstance;
    // Without a controller the number is 0, which is below 11 and gives ATEXT.
    user.ABTEXT = groupForNumber(control ? control->ABTEXt : 0);
    const GroupRule& rule = ruleFor(user.ABTEXT);
    user.firstShowExtraCoinIndex = extraCoinIndexFor(user.ABTEXT);
    VelmorGame::GAEvent::Instance()->SetTag(2, rule.tag);
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "user_group", std::string(rule.value));
    GameUser::Save();
}

void GameMap::loadStep2() {
    // The routine gets a handle instead of this pointer, so that it can notice between frames that
    // the node has gone.
    scene().routines().start(node(), starReadLevelJson(node().handle()));
}

void GameMap::readCurrentPage() {
    setProgress(60);
    // levelProcress counts from 0 and chapterOfLevel from 1, so a new player's 0 asks for level 1.
    // Past the last chapter nothing is read.
    if (auto chapter = chapterOfLevel(GameUser::Instance().levelProcress + 1)) DoReadLevelJson(*chapter);
}

void GameMap::readParticleTable(std::vector<ParticaleInfo>& into) const {
    auto text = readResource(PARTICLE_TABLE, "json");
    // With exceptions off, broken JSON gives a discarded value. Like the null used for a missing
    // resource it is not an array, so both cases log the error and leave the list unchanged.
    nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_array()) {
        spdlog::error("missing or unreadable resource {}", PARTICLE_TABLE);
        return;
    }
    for (const auto& element : list) {
        if (!element.is_object()) continue;
        // An absent field becomes an empty string.
        into.push_back({element.value("name", ""), element.value("offect_X", ""),
                        element.value("offect_Y", ""), element.value("Rotation_X", ""),
                        element.value("Rotation_Y", ""), element.value("Rotation_Z", "")});
    }
}

// One step a frame, so that the loading bar keeps moving. Groups differ only in where they wait and
// whether they save before the theme table.
engine::Routine GameMap::starReadLevelJson(engine::NodeHandle self) {
    GameMap* map = mapOf(self);
    if (!map) co_return;
    map->assignLevelGroup();
    map->setProgress(55);
    // A copy, so the branches below agree with each other even if the profile's group changes
    // during a wait.
    const std::string group = GameUser::Instance().ABTEXT;
    // A group that is neither ATEXT nor BTEXT follows the CTEXT path.
    const bool groupA = group == kGroupA, groupB = group == kGroupB, groupC = !groupA && !groupB;
    map->levelName = levelNamesFor(group, map->mTotalJson);
    map->levelNameGroup = group;
    // assignLevelGroup returns early for a profile that already has a group, so the index is set
    // here for those players too.
    GameUser::Instance().firstShowExtraCoinIndex = extraCoinIndexFor(group);
    co_await engine::NextFrame{};

    // The node may be destroyed during a wait, which would leave the old pointer dangling. Repeat
    // this lookup after each co_await added here.
    if (!(map = mapOf(self))) co_return;
    map->readCurrentPage();
    if (groupC) {
        co_await engine::NextFrame{};
        if (!(map = mapOf(self))) co_return;
    }
    if (!groupA) GameUser::Save();
    map->setProgress(70);
    map->readGameLevelCSV();
    co_await engine::NextFrame{};

    if (!(map = mapOf(self))) co_return;
    map->setProgress(90);
    if (auto gifts = map->readResource(GIFT_TABLE, "csv"); gifts && UIControl::selfInstance)
        UIControl::selfInstance->readBox(*gifts);
    co_await engine::NextFrame{};

    if (!(map = mapOf(self))) co_return;
    map->setProgress(100);
    if (groupB) {
        co_await engine::NextFrame{};
        if (!(map = mapOf(self))) co_return;
    }

    std::vector<ParticaleInfo> particles;
    map->readParticleTable(particles);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (UIControl* control = UIControl::selfInstance) addParticle(*control, particles[i]);
        // Waits follow entries 0, 5, 10 and so on: one entry goes in before the first wait, then
        // five before each later one. The controller is fetched anew for each entry because it can
        // change meanwhile.
        if (i % kParticlesPerFrame == 0) {
            co_await engine::NextFrame{};
            if (!(map = mapOf(self))) co_return;
        }
    }
    if (UIControl* control = UIControl::selfInstance) {
        control->InitLeadboardDataList();
        control->ReadQuoteLevelData();
        if (control->QuotePool) control->QuotePool->InitPool();
        VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "quote_unlock_level",
                                           static_cast<long long>(GameUser::Instance().quoteUnlockLevel));
    }
    FirebaseStorageManager::Instance()->CheckUploadDay();
    // The chapter list is built with the scene, before the stored profile is read: count its rows now.
    if (UIControl* control = UIControl::selfInstance; control && control->uILevels_Challenge)
        control->uILevels_Challenge->InitListView();
}
