/*
 * Checks the crossword prover, the fitter that builds boards and the random source the fitter
 * draws from. proveCrossword answers with an empty string for a sound board and a reason
 * otherwise, so the fitter's tests use it as their judge for many seeds.
 */
#include "lib/crossword.h"
#include "lib/random.h"

#include <gtest/gtest.h>
#include <set>

namespace content {
namespace {

Crossword guided() {
    // Width and height, then each word with its column, row, whether it runs across, and its text.
    // WHO fills row 0 and HOW runs down column 1, sharing the H at (1, 0).
    return {3, 3, {{0, 0, true, "WHO"}, {1, 0, false, "HOW"}}};
}

TEST(ProveCrossword, AcceptsTheGuidedBoard) {
    EXPECT_EQ(proveCrossword(guided()), "");
}

TEST(ProveCrossword, RejectsEachBrokenRule) {
    struct Case {
        // A label printed when a case fails; the test asks only for some reason, not for this
        // wording.
        const char* fault;
        Crossword board;
    };
    const Case cases[] = {
        {"letters clash", {3, 3, {{0, 0, true, "WHO"}, {1, 0, false, "OWL"}}}},
        {"word leaves the board", {3, 3, {{0, 0, true, "WHO"}, {1, 1, false, "HOW"}}}},
        {"board larger than its words", {4, 3, {{0, 0, true, "WHO"}, {1, 0, false, "HOW"}}}},
        {"too wide", {12, 3, {{0, 0, true, "WHOLESOMENESS"}}}},
        {"parallel words make a run nobody listed", {3, 2, {{0, 0, true, "CAT"}, {0, 1, true, "ARE"}}}},
        {"two boards side by side", {3, 3, {{0, 0, true, "CAT"}, {0, 2, true, "DOG"}}}},
        {"one word twice",
         {3, 3, {{0, 0, true, "TOT"}, {0, 0, false, "TOT"}, {2, 0, false, "TOT"}, {0, 2, true, "TOT"}}}},
        {"a listed word is only part of a run",
         {4, 3, {{0, 0, true, "WHO"}, {1, 0, false, "HOW"}, {0, 0, true, "WHOM"}}}},
    };
    // In the parallel case CAT above ARE also reads CA, AR and TE downwards, none of them listed.
    // In the repeated-word case all four corners agree on T, so the repetition itself is the
    // fault.
    for (const Case& c : cases) {
        EXPECT_NE(proveCrossword(c.board), "") << c.fault;
    }
}

TEST(FitCrossword, EveryFittedBoardProvesAndStaysSmall) {
    const std::vector<std::string> others{"SPARE", "PEARS", "SPEAR", "REAPS", "PARSE", "APES", "PEAS",
                                          "RAPE",  "PEAR",  "REAP",  "PARE",  "SPAR",  "RASP", "APE",
                                          "ARE",   "EAR",   "ERA",   "PEA",   "SAP",   "SPA",  "RAP"};
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Random random(seed);
        const Crossword board = fitCrossword("PARSEC", others, 12, random);
        EXPECT_EQ(proveCrossword(board), "") << "seed " << seed;
        EXPECT_LE(board.words.size(), 12u);
        EXPECT_GE(board.words.size(), 6u) << "seed " << seed;
        // The main word must come first and can never be dropped, whatever the seed.
        EXPECT_EQ(board.words.front().word, "PARSEC");
    }
}

TEST(FitCrossword, SameSeedSameBoard) {
    const std::vector<std::string> others{"TONE", "NOTE", "ONE", "TEN", "NET", "TOE"};
    // Two generators with one seed, because drawing from a shared one would move it on before the
    // second board.
    Random first(7), second(7);
    const Crossword a = fitCrossword("STONE", others, 5, first);
    const Crossword b = fitCrossword("STONE", others, 5, second);
    ASSERT_EQ(a.words.size(), b.words.size());
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        EXPECT_EQ(a.words[i].word, b.words[i].word);
        EXPECT_EQ(a.words[i].x, b.words[i].x);
        EXPECT_EQ(a.words[i].y, b.words[i].y);
    }
}

TEST(Random, StaysInRangeAndReachesEveryValue) {
    Random random(1);
    std::set<std::uint64_t> seen;
    // 2000 draws for 7 values make a missing one practically impossible, and the fixed seed makes
    // each run the same.
    for (int i = 0; i < 2000; ++i) {
        const auto value = random.below(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
}

} // namespace
} // namespace content
