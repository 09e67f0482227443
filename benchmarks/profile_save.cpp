/*
 * Times one GameUser::Save of a large profile and reports the size of its JSON beside it. The
 * profile goes to preferences held in memory, so no disk time enters the figure. LocalStore and
 * GameUser are process-wide state: the store is bound first, then the profile is reset, read and
 * filled, and the store is unbound at the end.
 */
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "platform/memory_preferences.h"

#include <benchmark/benchmark.h>

namespace {

// A profile after a long time of play: full trees, a year of daily ad revenue, a saved level.
void makeLateGame(GameUser& u) {
    u.levelProcress = 2400;
    u.GameMoney = 123456;
    u.Brilliance = 987654;
    for (int t = 0; t < 50; ++t) {
        for (auto* list :
             {&u.butterflyId, &u.forestButterflyId, &u.gardenButterflyId, &u.purpleGardenButterflyId}) {
            list->push_back(t);
        }
        for (auto* list : {&u.butterflyKind, &u.forestButterflyKind, &u.gardenButterflyKind,
                           &u.purpleGardenButterflyKind, &u.butterflyLevel, &u.forestButterflyLevel,
                           &u.gardenButterflyLevel, &u.purpleGardenButterflyLevel}) {
            // Gives 0 to 8 in turn. Each list gets 50 entries, so that ids, kinds, levels and
            // names stay equally long.
            list->push_back(t % 9);
        }
        for (auto* list : {&u.butterflyName, &u.forestButterflyName, &u.gardenButterflyName,
                           &u.purpleGardenButterflyName}) {
            list->emplace_back();
        }
    }
    // Runs from 0 on the first day to about 4.48 on the last.
    for (int d = 0; d < 365; ++d)
        u.eveyDayMoney.push_back(0.0123f * static_cast<float>(d));
    for (int i = 0; i < 30; ++i)
        u.Distribution_of_rewards.push_back(100000 + i);
    u.saveAnswer = {"WORD", "WORLD", "SWORD", "LORD", "ROW", "OWL"};
    u.saveTip = {1, 5, 9, 14};
    u.special = {{1, 2}, {3, 4}};
    u.robotInfo = std::string(1500, 'r');
    u.loginDates = {"26-12-21", "26-12-23", "26-12-27", "27-01-19"};
}

void BM_ProfileSave(benchmark::State& state) {
    platform::MemoryPreferences prefs;
    foundation::LocalStore::bind(&prefs);
    // The library may enter this function several times while it settles the iteration count.
    // makeLateGame appends to lists, so the profile is reset each time before it is filled.
    GameUser::ResetForTests();
    GameUser::ReadFromLocal();
    makeLateGame(GameUser::Instance());
    for (auto _ : state) {
        GameUser::Save();
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(GameUser::GetMyDataWithJson().size());
    // prefs is a local variable, so the shared binding has to go before the function returns.
    foundation::LocalStore::bind(nullptr);
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
