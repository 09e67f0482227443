/*
 * Checks how dictionary text is put together from a small WordNet-style database written to a
 * temporary folder. SetUp writes the data, index, exception and frequency files, and each test
 * builds a Definitions over that folder, with or without a map of hand-written texts.
 */
#include "lib/definitions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace content {
namespace {

// A lexical database of a few lines, in the files' own layout.
class DefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test process: tests of this fixture run side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("definitions_test_" +
                std::string{::testing::UnitTest::GetInstance()->current_test_info()->name()} + "_" +
                std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // The leading numbers tie index lines to data lines. They are not true byte positions, so
        // these files suit a reader that looks entries up by number rather than seeking to them.
        write("data.noun",
              "00000001 05 n 01 cat 0 000 | feline mammal; \"a cat purred\"\n"
              "00000002 14 n 02 WHO 0 World_Health_Organization 0 000 | a United Nations agency\n"
              "00000003 05 n 01 run 0 000 | a score in baseball\n");
        write("index.noun", "cat n 1 0 1 1 00000001\nwho n 1 0 1 0 00000002\nrun n 1 0 1 1 00000003\n");
        write("data.verb", "00000011 38 v 01 run 0 000 | move fast by using one's feet\n");
        write("index.verb", "run v 1 0 1 1 00000011\n");
        write("data.adj", "00000021 00 a 01 tall 0 000 | great in vertical dimension\n");
        write("index.adj", "tall a 1 0 1 1 00000021\n");
        write("data.adv", "");
        write("index.adv", "");
        write("noun.exc", "");
        write("verb.exc", "ran run\n");
        write("adj.exc", "");
        write("adv.exc", "");
        // The last number is the use count: 40 for run as a verb against 3 as a noun, which is why
        // the verb comes first in its definition.
        write("cntlist.rev", "run%2:38:00:: 1 40\nrun%1:04:00:: 1 3\ncat%1:05:00:: 1 10\n");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a Definitions reads it.
    void write(const char* name, const char* text) { std::ofstream(dir_ / name) << text; }

    std::filesystem::path dir_;
};

TEST_F(DefinitionsTest, CommonestPartOfSpeechFirstWithoutExamples) {
    const Definitions definitions(dir_, {});
    EXPECT_EQ(definitions.define("RUN"), "Verb: move fast by using one's feet. Noun: a score in baseball.");
    // The quoted example after the semicolon in the cat entry must be gone.
    EXPECT_EQ(definitions.define("CAT"), "Noun: feline mammal.");
}

TEST_F(DefinitionsTest, InflectedFormsGoThroughTheirBase) {
    const Definitions definitions(dir_, {});
    EXPECT_EQ(definitions.define("CATS"), "Plural of CAT. Noun: feline mammal.");
    // RAN is found through verb.exc, while the other three forms are regular and have no exception
    // entry. Only the verb meaning follows, although RUN is also a noun, because a past tense can
    // belong only to the verb.
    EXPECT_EQ(definitions.define("RAN"), "Past tense of RUN. Verb: move fast by using one's feet.");
    EXPECT_EQ(definitions.define("RUNNING"),
              "Present participle of RUN. Verb: move fast by using one's feet.");
    EXPECT_EQ(definitions.define("TALLEST"), "Superlative of TALL. Adjective: great in vertical dimension.");
}

TEST_F(DefinitionsTest, NamesAndAbbreviationsGiveWayToHandWrittenText) {
    // The data file spells this entry in capitals, which marks an abbreviation, so the agency is
    // not offered as the meaning of the common word.
    EXPECT_EQ(Definitions(dir_, {}).define("WHO"), "");
    const Definitions definitions(dir_, {{"WHO", "Which person or people."}});
    EXPECT_EQ(definitions.define("WHO"), "Which person or people.");
    // A word found neither in the database nor in the map gives an empty text, not an error.
    EXPECT_EQ(definitions.define("ZZZ"), "");
}

} // namespace
} // namespace content
