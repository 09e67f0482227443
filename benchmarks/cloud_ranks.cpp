// Top 100 and the own rank from a table of 100,000 rows, as the leaderboard screen loads them.
#include "platform/local/local_cloud_database.h"
#include "platform/storage/sqlite.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <stdlib.h>

namespace {

using platform::CloudDatabase;
using platform::local::LocalCloudDatabase;

constexpr int kRows = 100000;
const CloudDatabase::Path kTable{"LEADERBOARD", "ALLTIMELIST", "World"};

std::filesystem::path filledFolder() {
    static std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
        std::filesystem::path made = mkdtemp(pattern.data());
        // Filled in one transaction straight through SQLite; the rows are what setValue writes.
        auto db = platform::sql::Database::open(made / LocalCloudDatabase::kFileName,
                                                platform::sql::Open::ReadWriteCreate);
        { LocalCloudDatabase schema(made); }
        std::mt19937 random(7);
        std::uniform_int_distribution<std::int64_t> score(0, 5000000);
        platform::sql::Transaction transaction(db);
        auto insert = db.prepare("INSERT INTO nodes (parent, key, child, value) VALUES (?1, ?2, ?3, ?4)");
        for (int i = 0; i < kRows; ++i) {
            const std::string key = "device-" + std::to_string(i);
            const auto put = [&](const char* child, auto value) {
                insert.reset();
                insert.bind(1, "LEADERBOARD/ALLTIMELIST/World").bind(2, key).bind(3, child).bind(4, value);
                insert.step();
            };
            put("name", std::string_view{"Player"});
            put("picture", std::int64_t{i % 20});
            put("score", score(random));
        }
        transaction.commit();
        return made;
    }();
    return folder;
}

void TopHundred(benchmark::State& state) {
    LocalCloudDatabase db(filledFolder());
    std::vector<CloudDatabase::Row> rows;
    for (auto _ : state) {
        db.queryNow(kTable, {"score", std::nullopt, 100}, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    if (rows.size() != 100) state.SkipWithError("not 100 rows");
}
BENCHMARK(TopHundred)->Unit(benchmark::kMillisecond);

// The own rank is the number of rows at or above the own score; the argument is the rank.
void OwnRank(benchmark::State& state) {
    LocalCloudDatabase db(filledFolder());
    std::vector<CloudDatabase::Row> rows;
    const std::int64_t ownScore = 5000000 - 50 * state.range(0); // scores are spread 50 apart on average
    for (auto _ : state) {
        db.queryNow(kTable, {"score", ownScore, 0}, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rank"] = static_cast<double>(rows.size());
}
BENCHMARK(OwnRank)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The same rank counted without reading the rows.
void OwnRankCounted(benchmark::State& state) {
    LocalCloudDatabase db(filledFolder());
    std::int64_t count = 0;
    const std::int64_t ownScore = 5000000 - 50 * state.range(0);
    for (auto _ : state) {
        db.countNow(kTable, {"score", ownScore, 0}, count);
        benchmark::DoNotOptimize(count);
    }
    state.counters["rank"] = static_cast<double>(count);
}
BENCHMARK(OwnRankCounted)->Arg(100)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
