/*
 * Plays real boards through scripted input and checks the colours and particle effects on the live
 * game objects against the shipped data tables. Expected values come from the table helpers, which
 * turn a level into its theme row, while actual values are read through the game's single
 * UIControl. Each test builds a fresh game per level, so the board has to be started by a script
 * before any object is looked up. Expected sections are plain copies and outlive the game they
 * were compared with.
 */
#include "board/block.h"
#include "board/game_letter.h"
#include "board/ui_game.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"
#include "foundation/app/ui_control.h"
#include "live_game.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips_banner.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Colour = glm::vec4;

// Splits on bare commas with no quoting. Empty cells in the middle are kept, so column numbers
// stay true, but a trailing comma adds no cell: "a,b," gives two.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// A file that cannot be opened reads as an empty string, not an error; sectionOf then finds no
// chapters and reports the failure itself.
std::string textOf(const std::string& file) {
    std::ifstream in(std::string{LETTERWING_BUILD_DATA_DIR} + "/" + file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> linesOf(const std::string& file) {
    std::istringstream in(textOf(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Expects six hex digits, red first, and makes the colour opaque: "ff8000" becomes (1, 0.502, 0,
// 1). Text that does not start with a hex number makes stoul throw.
Colour hex(const std::string& text) {
    const unsigned value = std::stoul(text, nullptr, 16);
    return {static_cast<float>((value >> 16) & 0xff) / 255, static_cast<float>((value >> 8) & 0xff) / 255,
            static_cast<float>(value & 0xff) / 255, 1};
}

// A section's row of the shipped theme table.
struct Section {
    Colour cell, circle, text, tips;
    std::string particle;
};

// The section that holds a 0-based level, found through the chapter plan.
Section sectionOf(int level) {
    const auto plan = linesOf("MapData/chapter_plan.csv");
    const auto themes = linesOf("MapData/Game_leveldata.csv");
    // Levels counted so far. Once a section's count is added it is the first level after that
    // section, hence the strict comparison below.
    int first = 0;
    for (std::size_t chapter = 1; chapter < plan.size(); ++chapter) {
        const auto counts = cellsOf(plan[chapter]);
        for (std::size_t s = 1; s < counts.size(); ++s) {
            // With counts 10 and 15, level 12 passes the first section (12 >= 10) and stops in the
            // second (12 < 25).
            first += std::stoi(counts[s]);
            if (level >= first) continue;
            // Both tables have a heading line, and row n of each describes the same chapter, so
            // one index serves both.
            const auto row = cellsOf(themes.at(chapter));
            // Two leading columns, then eight per section: the second section starts at 10, with
            // its cell colour in column 11 and its effect name in 12.
            const std::size_t b = 2 + 8 * (s - 1);
            return {hex(row.at(b + 1)), hex(row.at(b + 5)), hex(row.at(b + 6)), hex(row.at(b + 7)),
                    row.at(b + 2)};
        }
    }
    ADD_FAILURE() << "no section holds level " << level;
    return {};
}

Colour colourOf(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The tolerance is finer than one step of an 8-bit channel (1/255 is about 0.004), so a colour off
// by a single step still fails.
testing::AssertionResult same(Colour seen, Colour want) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(seen[i] - want[i]) > 1e-3f)
            return testing::AssertionFailure()
                   << "(" << seen.r << ", " << seen.g << ", " << seen.b << ", " << seen.a << ") is not ("
                   << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
    return testing::AssertionSuccess();
}

std::string boardOn(int level) {
    return "clock 2027-01-08T12:00:00\nprofile {\"needGuide\": false, \"levelProcress\": " +
           std::to_string(level) + "}\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\ndismiss\n";
}

// Does not check for null, so call it only after a script has started the game.
UIControl& control() {
    return *UIControl::selfInstance;
}

} // namespace

TEST(BoardTheme, CellsWheelAndLettersTakeTheirSectionsColoursAndChaptersDiffer) {
    struct Case {
        int level;
        float grey; // of the letters on the wheel and of the blank cells
    };
    // Day sections of the second and fourth chapters have light wheels with black letters; the second
    // chapter's dusk section a dark one with white letters.
    const Case cases[] = {{20, 0}, {48, 1}, {100, 0}};
    std::vector<Section> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const Section want = sectionOf(c.level);
        LiveGame game("theme-colours-" + std::to_string(c.level));
        ASSERT_EQ(game.play(boardOn(c.level)), 0) << game.errors();
        UIGame& board = *control().uIGame;
        // The table's colours are opaque; the wheel and the unsolved cells share this one at 0.7
        // alpha.
        const Colour wheel{want.circle.r, want.circle.g, want.circle.b, 0.7f};
        const Colour grey{c.grey, c.grey, c.grey, 1};
        EXPECT_TRUE(same(colourOf(board.useCircle->color), wheel));
        EXPECT_TRUE(same(colourOf(board.tipLetterBg->color), want.cell));
        EXPECT_TRUE(same(colourOf(control().uITipsBanner->bkg->get<engine::Graphic>()->color), want.tips));
        for (const GameLetter* letter : board.gameLetters) {
            EXPECT_TRUE(same(colourOf(letter->TipLetter->color), grey));
            // The disc fades in only while its letter is chosen.
            EXPECT_TRUE(same(colourOf(letter->Bg->color.withAlpha(1)), want.cell));
        }
        for (const Block* cell : board.blocks) {
            if (!cell->node().activeSelf()) continue;
            EXPECT_TRUE(same(colourOf(cell->Bg->color), wheel));
        }

        // Taken from the running board, so the test does not depend on which words the level
        // holds.
        const std::string word = game.host().missingAnswers().front();
        ASSERT_EQ(game.play("swipe " + word + "\nwait 1.5\n"), 0) << game.errors();
        int solved = 0;
        for (const Block* cell : board.blocks) {
            if (!cell->node().activeSelf() || cell->type != Block::Solved) continue;
            ++solved;
            EXPECT_TRUE(same(colourOf(cell->Bg->color), want.cell));
            EXPECT_TRUE(same(colourOf(cell->Answer->color), want.text));
        }
        // A four-letter word needs at least three solved cells. The size is cast before
        // subtracting to keep the arithmetic signed.
        EXPECT_GE(solved, static_cast<int>(word.size()) - 1) << word; // one may be a hidden crossing
        seen.push_back(want);
    }
    // Indexes follow the order of cases: level 20 against level 100, which both expect black
    // letters.
    EXPECT_NE(seen[0].cell, seen[2].cell);
    EXPECT_NE(seen[0].circle, seen[2].circle);
}

TEST(BoardTheme, EachSectionsEffectRunsBehindTheBoardWhereTheParticleTableSays) {
    const auto placements = nlohmann::json::parse(textOf("MapData/PrefabParticale.json"));
    // A section of each kind of scenery, from mountains to the tropics.
    for (int level : {4, 20, 64, 100, 160, 188, 248, 308, 368, 428}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Section want = sectionOf(level);
        LiveGame game("theme-effect-" + std::to_string(level));
        ASSERT_EQ(game.play(boardOn(level)), 0) << game.errors();
        const engine::Node& holder = *control().uITheme->particaleTra;
        ASSERT_EQ(holder.children().size(), 1u);
        const engine::Node& effect = *holder.children().front();
        EXPECT_EQ(effect.name(), want.particle);
        ASSERT_TRUE(effect.activeInHierarchy());
        // The emitters sit at a fixed place in the effect: the children of its first child's
        // second child. A changed hierarchy makes at() throw or the count below differ.
        const auto& emitters = effect.children().at(0)->children().at(1)->children();

        const auto placement = std::find_if(placements.begin(), placements.end(),
                                            [&](const auto& p) { return p["name"] == want.particle; });
        ASSERT_NE(placement, placements.end());
        // Each axis is one comma-separated list, whose k-th number belongs to the k-th emitter.
        const auto xs = cellsOf((*placement)["offect_X"]), ys = cellsOf((*placement)["offect_Y"]);
        ASSERT_EQ(emitters.size(), xs.size());
        std::vector<glm::vec3> before;
        for (std::size_t k = 0; k < emitters.size(); ++k) {
            // Offsets are percentages of the camera's extents: 25 with an extent of 20 gives 25 *
            // 20 * 0.01 = 5.
            const glm::vec2 at{std::stof(xs[k]) * UIControl::cameraLengthWidth * 0.01f,
                               std::stof(ys[k]) * UIControl::cameraLength * 0.01f};
            EXPECT_NEAR(emitters[k]->rect.anchoredPosition.x, at.x, 0.01f);
            EXPECT_NEAR(emitters[k]->rect.anchoredPosition.y, at.y, 0.01f);
            const auto* system = emitters[k]->get<engine::ParticleSystem>();
            ASSERT_NE(system, nullptr);
            EXPECT_TRUE(system->emitter.emitting());
            ASSERT_FALSE(system->emitter.particles().empty());
            // Stored by value, because the particles go on changing during the wait below.
            before.push_back(system->emitter.particles().front().position);
        }
        ASSERT_EQ(game.play("wait 0.5\n"), 0) << game.errors();
        for (std::size_t k = 0; k < emitters.size(); ++k) {
            const auto& now = emitters[k]->get<engine::ParticleSystem>()->emitter.particles();
            ASSERT_FALSE(now.empty());
            // Compares whichever particle is first at each moment, so a replaced particle counts
            // as movement too.
            EXPECT_NE(now.front().position, before[k]) << "emitter " << k << " stands still";
        }
    }
}
