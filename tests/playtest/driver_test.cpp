#include "driver.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using playtest::Point;

// A tiny game: a play button that appears after a few frames, and a board whose wheel spells its answers.
class FakeHost : public playtest::Host {
public:
    int framesUntilButton = 5;
    std::vector<std::string> answers{"WHO", "HOW"};
    std::vector<std::string> found;
    std::vector<std::string> pendingErrors;
    int presses = 0;
    int frameCount = 0;
    bool acceptWords = true;
    int quitAtFrame = -1;                     // the game quits by itself at this frame
    std::vector<std::pair<Point, int>> trail; // where the finger was, and in which frame

    std::string setClock(std::string_view) override { return {}; }
    // Accepts just the text {} and answers anything else with an error text, so a test can see a
    // host refusal reach the script's errors.
    std::string mergeProfile(std::string_view json) override { return json == "{}" ? "" : "bad profile"; }
    std::string setPreference(std::string_view, std::string_view) override { return {}; }
    std::string overrideRemote(std::string_view) override { return {}; }
    void start() override { started_ = true; }
    // Loading takes two frames after start(), which is why the frame count in the dump test is 62
    // and not 60.
    bool started() const override { return started_ && frameCount >= 2; }
    // Settles the input gathered since the previous frame. The flags are cleared last, because
    // both the press count and the swipe check still need them.
    void frame(bool) override {
        ++frameCount;
        if (frameCount == quitAtFrame) ended_ = true;
        if (down_ && up_) ++presses; // a press and release in one frame still count
        // A word is judged in the frame after the finger lifts, so missingAnswers() does not
        // change until a frame has run.
        if (up_ && !swipe_.empty()) finishSwipe();
        if (up_) down_ = up_ = false;
    }
    bool ended() const override { return ended_; }
    Point screenSize() const override { return {540, 960}; }

    void pointerDown(Point at) override {
        down_ = true;
        // The old swipe is dropped before the position is tracked; the other way round, a letter
        // under the first touch would be lost.
        swipe_.clear();
        track(at);
    }
    void pointerMove(Point at) override { track(at); }
    void pointerUp(Point at) override {
        track(at);
        up_ = true;
    }
    void back() override {}
    void type(std::string_view) override {}
    void pause(bool) override {}
    void offline(bool) override {}

    std::optional<Point> centreOf(std::string_view path) const override {
        if (path == "UIHome/btnPlay" && frameCount >= framesUntilButton) return button_;
        return std::nullopt;
    }
    // Answers with a child of the button, as a hit on a real screen would, so a tap on
    // UIHome/btnPlay has to accept a hit on a descendant. The point must equal the button's centre
    // exactly.
    std::optional<std::string> nodeAt(Point at) const override {
        if (frameCount >= framesUntilButton && at.x == button_.x && at.y == button_.y) {
            return std::string{"Root/Canvas/UIHome/btnPlay/face"};
        }
        return std::nullopt;
    }
    std::vector<std::string> pressable() const override { return {"UIHome/btnPlay"}; }
    std::vector<playtest::WheelLetter> wheel() const override { return letters_; }
    // Keeps the order of answers and shrinks as finishSwipe() records words. With acceptWords off,
    // nothing is recorded and the list stays full.
    std::vector<std::string> missingAnswers() const override {
        std::vector<std::string> missing;
        for (const auto& answer : answers) {
            if (std::find(found.begin(), found.end(), answer) == found.end()) missing.push_back(answer);
        }
        return missing;
    }
    std::optional<std::string> dismissButton() const override { return std::nullopt; }
    std::optional<std::string> advanceButton() const override { return std::nullopt; }
    int levelsWon() const override { return 0; }
    bool screenshot(const std::string&) override { return true; }
    std::string dump() override { return R"({"stack":["UIHome"]})"; }
    // Hands the errors over and leaves the list empty, so one planted error is reported once.
    std::vector<std::string> takeErrors() override { return std::exchange(pendingErrors, {}); }

private:
    // Records the finger's position and adds a letter when the point is within one unit of its
    // centre on both axes. Points between letters add nothing.
    void track(Point at) {
        trail.emplace_back(at, frameCount);
        for (const auto& letter : letters_) {
            if (std::abs(letter.at.x - at.x) < 1 && std::abs(letter.at.y - at.y) < 1) {
                // A finger resting on a letter gives several points there; this check counts them
                // once. It also means a doubled letter cannot be swiped.
                if (!swipe_.ends_with(letter.letter)) swipe_ += letter.letter;
            }
        }
    }
    void finishSwipe() {
        if (acceptWords) found.push_back(swipe_);
        swipe_.clear();
    }

    bool started_ = false;
    bool ended_ = false;
    bool down_ = false;
    bool up_ = false;
    std::string swipe_;
    Point button_{270, 700};
    // The three letters form a triangle, so a straight move from one to another does not cross the
    // third and add it by accident.
    std::vector<playtest::WheelLetter> letters_{{"W", {200, 800}}, {"H", {340, 800}}, {"O", {270, 900}}};
};

// One game, one driver and its output. The driver comes last because its initialiser uses the
// host, the stream and the kill hook, and the hook captures this, so a Session must stay where it
// was built.
struct Session {
    FakeHost host;
    std::ostringstream out;
    std::ostringstream errors;
    bool killed = false;
    playtest::Driver driver{host, {false, 7, [this] { killed = true; }, {}}, out};

    int script(const std::string& text) {
        std::istringstream in(text);
        return driver.runScript(in, errors);
    }
};

// The query's segments must appear in the hit path in the same order, but other nodes may lie
// between them: UIHome/panel/btnPlay/face reaches UIHome/btnPlay, while btnPlay/UIHome does not.
// Names match in full, so btnPlayMore and MyUIHome fail, and an empty query reaches nothing.
TEST(PlaytestPaths, MatchWholeSegmentsOfTheHitOrItsAncestors) {
    struct Case {
        const char* hit;
        const char* query;
        bool reaches;
    };
    for (auto [hit, query, reaches] : {
             Case{"Root/Canvas/UIHome/btnPlay/face", "UIHome/btnPlay", true},
             Case{"Root/Canvas/UIHome/btnPlay", "UIHome/btnPlay", true},
             Case{"Root/Canvas/UIHome/btnPlayMore", "UIHome/btnPlay", false},
             Case{"Root/Canvas/MyUIHome/btnPlay", "UIHome/btnPlay", false},
             Case{"Root/Canvas/UIHome", "UIHome/btnPlay", false},
             Case{"Root/Canvas/UIHome", "", false},
             Case{"Root/Canvas/UIHome/panel/btnPlay/face", "UIHome/btnPlay", true},
             Case{"Root/Canvas/UIHome/panel/label", "UIHome/btnPlay", false},
             Case{"Root/Canvas/btnPlay/UIHome", "UIHome/btnPlay", false},
         }) {
        EXPECT_EQ(playtest::pathReaches(hit, query), reaches) << hit << " ~ " << query;
    }
}

// The button appears at frame 5 and loading ends at frame 2, so the tap has to run frames of its
// own before it can press.
TEST(PlaytestDriver, TapWaitsForItsTargetThenPressesAndReleasesInOneFrame) {
    Session run;
    ASSERT_EQ(run.script("start\ntap UIHome/btnPlay\n"), 0) << run.errors.str();
    EXPECT_EQ(run.host.presses, 1);
    EXPECT_GE(run.host.frameCount, run.host.framesUntilButton);
}

TEST(PlaytestDriver, NamesTheLineThatCannotBeCarriedOut) {
    Session run;
    // Puts the button so far off that the tap must give up waiting.
    run.host.framesUntilButton = 1'000'000;
    EXPECT_EQ(run.script("# a journey\nstart\n\ntap UIHome/btnPlay\nwait 1\n"), 1);
    EXPECT_NE(run.errors.str().find("line 4: tap UIHome/btnPlay: no active node"), std::string::npos)
        << run.errors.str();
}

TEST(PlaytestDriver, DragPressesOnItsTargetAndMovesTheFingerOverSeveralFrames) {
    Session run;
    ASSERT_EQ(run.script("start\ndrag UIHome/btnPlay 0 -300\n"), 0) << run.errors.str();
    const auto& trail = run.host.trail;
    ASSERT_GE(trail.size(), 3u);
    // The drag starts at the button's centre, y 700, and ends at 700 - 300 = 400.
    EXPECT_FLOAT_EQ(trail.front().first.y, 700);
    EXPECT_FLOAT_EQ(trail.back().first.y, 400);
    // The second member of a trail entry is the frame number, so this measures how long the finger
    // was moving.
    EXPECT_GT(trail.back().second - trail.front().second, 2) << "a flick, not a jump";
    for (std::size_t i = 1; i < trail.size(); ++i) {
        EXPECT_FLOAT_EQ(trail[i].first.x, 270);
        // The finger may rest between two points but must not turn back on its way up.
        EXPECT_LE(trail[i].first.y, trail[i - 1].first.y);
    }
    Session missing;
    missing.host.framesUntilButton = 1'000'000;
    EXPECT_EQ(missing.script("start\ndrag UIHome/btnPlay 0 10\n"), 1);
    EXPECT_NE(missing.errors.str().find("line 2: drag"), std::string::npos) << missing.errors.str();
}

TEST(PlaytestDriver, SolveSwipesEveryMissingAnswerOverTheWheel) {
    Session run;
    ASSERT_EQ(run.script("start\nsolve\n"), 0) << run.errors.str();
    // The words come in the order of the answers, and no extra word was made on the way from
    // letter to letter.
    EXPECT_EQ(run.host.found, (std::vector<std::string>{"WHO", "HOW"}));
}

TEST(PlaytestDriver, SolveFailsWhenTheGameRefusesAWord) {
    Session run;
    // The swipe still happens, but WHO stays in missingAnswers(), and that is how the refusal
    // shows.
    run.host.acceptWords = false;
    EXPECT_EQ(run.script("start\nsolve\n"), 1);
    EXPECT_NE(run.errors.str().find("did not take WHO"), std::string::npos) << run.errors.str();
}

TEST(PlaytestDriver, SwipeRefusesAWordTheWheelCannotSpell) {
    Session run;
    // The wheel holds a single O, so the second one in WHOO has no letter to go to.
    EXPECT_EQ(run.script("start\nswipe WHOO\n"), 1);
    EXPECT_NE(run.errors.str().find("spell WHOO"), std::string::npos);
}

TEST(PlaytestDriver, LoggedGameErrorsFailTheLine) {
    Session run;
    ASSERT_EQ(run.script("start\n"), 0);
    // Planted after a successful start, so the failure belongs to the wait, which would otherwise
    // pass.
    run.host.pendingErrors = {"missing picture bg_image/none"};
    EXPECT_EQ(run.script("wait 0.1\n"), 1);
    EXPECT_NE(run.errors.str().find("missing picture bg_image/none"), std::string::npos);
}

// Three separate sessions, since each checks another refusal: playing before start, setting up
// after it, and a profile the host itself turns down.
TEST(PlaytestDriver, SettingUpOnlyBeforeStartAndPlayingOnlyAfter) {
    Session run;
    EXPECT_EQ(run.script("wait 1\n"), 1);
    Session second;
    EXPECT_EQ(second.script("profile {}\nstart\nprofile {}\n"), 1);
    EXPECT_NE(second.errors.str().find("line 3"), std::string::npos);
    Session third;
    EXPECT_EQ(third.script("profile {\"x\":1}\n"), 1);
    EXPECT_NE(third.errors.str().find("bad profile"), std::string::npos);
}

TEST(PlaytestDriver, DumpAddsFrameFiguresSinceTheLastDump) {
    Session run;
    ASSERT_EQ(run.script("start\nwait 1\ndump\nwait 0.5\ndump\n"), 0) << run.errors.str();
    std::istringstream lines(run.out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_NE(first.find(R"("stack":["UIHome"])"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("count":62)"), std::string::npos) << first; // two frames of loading, then 60
    // Half a second at 60 frames a second is 30 frames. A running total would show 92, so this
    // proves that a dump starts a new count.
    EXPECT_NE(second.find(R"("count":30)"), std::string::npos) << second;
}

// The hook here only sets a flag, so the test process survives the kill and the script can still
// report success.
TEST(PlaytestDriver, KillEndsTheRunThroughItsHook) {
    Session run;
    ASSERT_EQ(run.script("start\nkill\n"), 0);
    EXPECT_TRUE(run.killed);
}

// The game quits during the monkey line. That line, the wait and the dump still succeed, but the
// frame count stays at 40; a later tap is an error because it needs a running game.
TEST(PlaytestDriver, AGameThatQuitsRunsNoMoreFramesAndTakesNoMoreInput) {
    Session run;
    run.host.quitAtFrame = 40;
    ASSERT_EQ(run.script("start\nmonkey 500\nwait 2\ndump\n"), 0) << run.errors.str();
    EXPECT_EQ(run.host.frameCount, 40);
    EXPECT_NE(run.out.str().find(R"("ended":true)"), std::string::npos) << run.out.str();
    EXPECT_EQ(run.script("tap UIHome/btnPlay\n"), 1);
    EXPECT_NE(run.errors.str().find("the game has quit"), std::string::npos) << run.errors.str();
}

} // namespace

// With 101 times the median is the 51st, 51 * 0.25 = 12.75, and the 99th percentile is the 100th,
// 25.0. Both may be off by about one percent, while the single 480.5 must come back exactly.
TEST(FrameTimes, FiguresStayWithinOnePercentAndTheLongestIsExact) {
    playtest::FrameTimes times;
    // With no times added, a percentile is zero.
    EXPECT_EQ(times.percentile(0.99), 0);
    for (int i = 100; i >= 1; --i)
        times.add(i * 0.25); // 0.25 ms to 25 ms, the longest first
    times.add(480.5);
    EXPECT_EQ(times.count(), 101u);
    EXPECT_NEAR(times.percentile(0.5), 12.75, 12.75 * 0.011);
    EXPECT_NEAR(times.percentile(0.99), 25.0, 25.0 * 0.011);
    EXPECT_DOUBLE_EQ(times.percentile(1.0), 480.5);
    EXPECT_DOUBLE_EQ(times.longest(), 480.5);

    times.clear();
    times.add(3.0);
    EXPECT_DOUBLE_EQ(times.percentile(0.5), 3.0) << "one frame: its own time";
    EXPECT_EQ(times.count(), 1u);
}

// A time of zero and an enormous one are still counted. The low one reads as at most 0.0011 ms,
// and the top percentile gives the true longest time, not the limit of a bucket.
TEST(FrameTimes, TimesBeyondEitherEndLandInTheEndBuckets) {
    playtest::FrameTimes times;
    times.add(0.0);
    times.add(1e9);
    EXPECT_LE(times.percentile(0.5), 0.0011);
    EXPECT_DOUBLE_EQ(times.percentile(1.0), 1e9);
}
