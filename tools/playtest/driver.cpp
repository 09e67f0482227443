/*
 * Plays the game from a script by sending pointer, text and system input to a Host and running it
 * frame by frame. runScript parses each line, and run checks that the verb is allowed now and
 * passes it to the matching method. Those methods report through strings: empty means success,
 * anything else is the error that ends the script. Nearly all progress goes through frame(), which
 * paces, times and checks the game, so an error the game logs surfaces in whatever command was
 * running. Input methods wait a limited number of frames for their target before giving up.
 */
#include "driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

namespace playtest {
namespace {

// Once the game has quit, only looking at what it left and waiting still make sense; monkey just stops.
bool needsRunningGame(Verb verb) {
    constexpr Verb kAfterQuit[] = {Verb::Wait, Verb::Shot, Verb::Dump, Verb::Kill, Verb::Monkey};
    return std::find(std::begin(kAfterQuit), std::end(kAfterQuit), verb) == std::end(kAfterQuit);
}

constexpr int kSwipeStepsPerLetter = 4;
constexpr int kDragSteps = 8;     // a quick flick: the list keeps some of its speed after the release
constexpr int kSettleFrames = 30; // lets flights and checks finish after a swipe
constexpr int kStartPatienceFrames = 1800; // loading may take a while
constexpr int kPlayPatienceFrames = 3600;  // a level with nothing to press or swipe for this long is stuck
constexpr int kMaxDismissals = 50;
constexpr int kSwipeRetries = 2; // a word refused this often more is not taken at all

// Splits a word into its UTF-8 characters.
std::vector<std::string> characters(std::string_view word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        // The lead byte alone tells the length: 0xC3 starts a 2-byte character, 0xE2 a 3-byte one.
        // substr stops at the end of the word, so a cut-off last character comes out short.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.emplace_back(word.substr(i, length));
        i += length;
    }
    return out;
}

// For each character of the word, a distinct wheel letter; nothing when the wheel cannot spell it.
std::optional<std::vector<Point>> spell(const std::vector<WheelLetter>& wheel, std::string_view word) {
    std::vector<bool> used(wheel.size(), false);
    std::vector<Point> path;
    for (const auto& character : characters(word)) {
        bool found = false;
        for (size_t i = 0; i < wheel.size() && !found; ++i) {
            // Taking the first free match is enough, as equal letters are interchangeable. On a
            // wheel A, B, A the word "ABA" uses positions 0, 1, 2, while "ABB" fails at its third
            // letter.
            if (!used[i] && wheel[i].letter == character) {
                used[i] = found = true;
                path.push_back(wheel[i].at);
            }
        }
        if (!found) return std::nullopt;
    }
    return path;
}

constexpr double kFirstBucketMs = 0.001;
constexpr double kBucketGrowth = 1.01;
constexpr std::size_t kBuckets = 2000; // up to about 7 minutes

// Upper edge of a bucket in milliseconds. Each edge is 1% above the one before, so a reported time
// is at most about 1% too high over the buckets' range.
double bucketTop(std::size_t bucket) {
    return kFirstBucketMs * std::pow(kBucketGrowth, static_cast<double>(bucket + 1));
}

Point lerp(Point a, Point b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace

namespace {

std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> parts;
    // The <= lets an empty last segment through: "a/" gives "a" and "", and an empty path gives
    // one empty segment. The views point into the caller's text, which must outlive them.
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Whether the first `count` segments of a path end with the query's last name and hold all its names
// in order: "UIHome/btnStarGame" names the button wherever it sits inside the home screen.
bool matchesPrefix(const std::vector<std::string_view>& path, size_t count,
                   const std::vector<std::string_view>& query) {
    if (count == 0 || path[count - 1] != query.back()) return false;
    // Walks the path once and moves to the next query name at each match, so names in between are
    // skipped: UIHome/Panel/btnStarGame satisfies UIHome/btnStarGame.
    size_t next = 0;
    for (size_t i = 0; i < count && next < query.size(); ++i) {
        if (path[i] == query[next]) ++next;
    }
    return next == query.size();
}

} // namespace

bool pathNames(std::string_view full, std::string_view query) {
    if (query.empty()) return false;
    const auto path = segments(full);
    return matchesPrefix(path, path.size(), segments(query));
}

bool pathReaches(std::string_view hit, std::string_view query) {
    if (query.empty()) return false;
    // The hit node is the queried node or lies below it.
    const auto path = segments(hit);
    const auto wanted = segments(query);
    // Tries the hit node itself, then its ancestors. A hit on UIHome/btnStarGame/Label fails at 3
    // segments and matches UIHome/btnStarGame at 2.
    for (size_t count = path.size(); count > 0; --count) {
        if (matchesPrefix(path, count, wanted)) return true;
    }
    return false;
}

FrameTimes::FrameTimes() : buckets_(kBuckets, 0) {}

void FrameTimes::add(double millis) {
    // Counts the 1% steps from the first edge. 16 ms is about 972.9 steps, so it lands in bucket
    // 972, whose top is about 16.02 ms. Times under 0.001 ms are raised to it, since a logarithm
    // of 0 or less has no usable value.
    const double steps =
        std::log(std::max(millis, kFirstBucketMs) / kFirstBucketMs) / std::log(kBucketGrowth);
    const auto bucket = std::min(static_cast<std::size_t>(steps), kBuckets - 1);
    ++buckets_[bucket];
    ++count_;
    longest_ = std::max(longest_, millis);
}

void FrameTimes::clear() {
    std::fill(buckets_.begin(), buckets_.end(), 0);
    count_ = 0;
    longest_ = 0;
}

double FrameTimes::percentile(double fraction) const {
    if (count_ == 0) return 0;
    // The rank of the wanted frame, rounded up: the 0.5 percentile of 5 frames is the third
    // shortest.
    const auto wanted = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(count_)));
    std::size_t seen = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
        seen += buckets_[bucket];
        // The last bucket also collects everything beyond its range, so only the longest time
        // describes it. Elsewhere the cap keeps a bucket's edge from exceeding the longest frame
        // seen.
        if (seen >= wanted) return bucket + 1 == kBuckets ? longest_ : std::min(bucketTop(bucket), longest_);
    }
    return longest_;
}

Driver::Driver(Host& host, DriverOptions options, std::ostream& out)
    : host_(host), options_(std::move(options)), out_(out), random_(options_.seed) {
    // The default leaves at once, without destructors or flushing streams, which is why run()
    // flushes the output before calling it.
    if (!options_.kill) options_.kill = [] { std::_Exit(0); };
}

// Runs one game frame and returns what went wrong in it, if anything. After the game has quit it
// returns success without doing anything, so waiting loops simply count down.
std::string Driver::frame() {
    if (host_.ended()) return {}; // a game that has quit runs no more frames
    if (options_.realTime) {
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(kFrameSeconds));
        // A frame that ran late does not make the following ones hurry.
        nextFrame_ = std::max(nextFrame_ + step, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }
    // Timed after the sleep, so the statistics hold the game's own work and not the pacing.
    const auto before = std::chrono::steady_clock::now();
    host_.frame(options_.drawEveryFrame);
    const auto after = std::chrono::steady_clock::now();
    frameMillis_.add(std::chrono::duration<double, std::milli>(after - before).count());
    ++totalFrames_;
    // A stop request wins over logged errors, which are then not collected.
    if (options_.stopRequested && options_.stopRequested()) return "stopped";
    auto errors = host_.takeErrors();
    if (errors.empty()) return {};
    std::string message = "the game logged: " + errors.front();
    // Only the first error is quoted; three errors end in "(and 2 more)".
    if (errors.size() > 1) message += " (and " + std::to_string(errors.size() - 1) + " more)";
    return message;
}

std::string Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (auto error = frame(); !error.empty()) return error;
    }
    return {};
}

// Tells whether a press at the node's centre would land on it or on something inside it, rather
// than on a node covering it.
bool Driver::reaches(const std::string& path) const {
    const auto centre = host_.centreOf(path);
    if (!centre) return false;
    const auto hit = host_.nodeAt(*centre);
    return hit && pathReaches(*hit, path);
}

std::string Driver::pressAt(Point at) {
    // Press and release in one frame: the game must see both.
    host_.pointerDown(at);
    host_.pointerUp(at);
    return frame();
}

std::string Driver::tap(const std::string& path) {
    for (int i = 0; i < kPatienceFrames; ++i) {
        // No frame runs between the check and the press, so the centre is the one just tested.
        if (reaches(path)) return pressAt(*host_.centreOf(path));
        if (auto error = frame(); !error.empty()) return error;
    }
    // Out of patience: tells a node that is not there from one that something else covers, and
    // names what the press would hit.
    if (!host_.centreOf(path)) return "no active node " + path;
    return "a press does not reach " + path + " (it reaches " +
           host_.nodeAt(*host_.centreOf(path)).value_or("nothing") + ")";
}

// Traces the word over the wheel. Positions are read once before the press, and the pointer
// follows them from then on. A 5-letter word takes 19 frames: two on the first letter, 16 of
// movement, one for the release.
std::string Driver::swipe(const std::string& word, bool whileMissing) {
    std::optional<std::vector<Point>> path;
    for (int i = 0; i < kPatienceFrames && !path; ++i) {
        path = spell(host_.wheel(), word);
        if (!path) {
            // Solving: the word's cells may fill, or the board be won, while the wheel is away.
            if (whileMissing) {
                // A word that is no longer missing counts as done, not as a failure.
                const auto missing = host_.missingAnswers();
                if (std::find(missing.begin(), missing.end(), word) == missing.end()) return {};
            }
            if (auto error = frame(); !error.empty()) return error;
        }
    }
    // An empty word spells to an empty path, which has no first point to press.
    if (!path || path->empty()) return "no wheel that takes input can spell " + word;
    host_.pointerDown(path->front());
    if (auto error = frame(); !error.empty()) return error;
    // A finger rests on the first letter for a frame before it moves: the wheel picks letters up as the
    // finger is held over them, not from the press itself.
    if (auto error = frame(); !error.empty()) return error;
    for (size_t i = 1; i < path->size(); ++i) {
        for (int step = 1; step <= kSwipeStepsPerLetter; ++step) {
            host_.pointerMove(
                lerp((*path)[i - 1], (*path)[i], static_cast<float>(step) / kSwipeStepsPerLetter));
            if (auto error = frame(); !error.empty()) return error;
        }
    }
    host_.pointerUp(path->back());
    return frame();
}

// move is relative to the node's centre. The end point is fixed before the press, so the pointer
// keeps its line even if the node moves along with it.
std::string Driver::drag(const std::string& path, Point move) {
    for (int i = 0; i < kPatienceFrames && !reaches(path); ++i) {
        if (auto error = frame(); !error.empty()) return error;
    }
    if (!reaches(path)) return "a press does not reach " + path;
    const Point from = *host_.centreOf(path);
    const Point to{from.x + move.x, from.y + move.y};
    host_.pointerDown(from);
    if (auto error = frame(); !error.empty()) return error;
    for (int step = 1; step <= kDragSteps; ++step) {
        host_.pointerMove(lerp(from, to, static_cast<float>(step) / kDragSteps));
        if (auto error = frame(); !error.empty()) return error;
    }
    host_.pointerUp(to);
    return frame();
}

std::string Driver::solve() {
    auto answers = host_.missingAnswers();
    if (answers.empty()) return "nothing to solve: no board, guide or quote is waiting for words";
    // Answers can change as words are found (a quote moves to its next blank), so ask again each time.
    // A swipe can be cut off, by a tip that pauses the board for one; a player then swipes again.
    int refused = 0;
    for (int guard = 0; !answers.empty() && guard < 1000; ++guard) {
        if (auto error = swipe(answers.front(), true); !error.empty()) return error;
        if (auto error = frames(kSettleFrames); !error.empty()) return error;
        auto next = host_.missingAnswers();
        // Only a swipe that leaves the list exactly as it was counts as refused; any change starts
        // the count again. With kSwipeRetries at 2, the third unchanged result in a row is the
        // error.
        refused = !next.empty() && next == answers ? refused + 1 : 0;
        if (refused > kSwipeRetries) return "the game did not take " + answers.front();
        answers = std::move(next);
    }
    return {};
}

std::string Driver::dismiss() {
    // Closing one pop-up may reveal another, so it looks again after each; the limit stops a chain
    // without end.
    for (int i = 0; i < kMaxDismissals; ++i) {
        auto button = host_.dismissButton();
        if (!button) return {};
        if (auto error = tap(*button); !error.empty()) return error;
        if (auto error = frames(kSettleFrames); !error.empty()) return error;
    }
    return "pop-ups kept coming after " + std::to_string(kMaxDismissals) + " dismissals";
}

// Each round takes the first action that applies: close a reachable pop-up, swipe one missing
// word, press the advance button, or else let a frame pass. The game is asked afresh each time,
// since an action can change all of these.
std::string Driver::play(int levels) {
    // Counted from the levels already won: with 12 won and 5 asked for, the loop runs until 17.
    const int target = host_.levelsWon() + levels;
    int idle = 0;
    std::string lastDismissed;
    int sameDismissals = 0;
    int refused = 0;
    while (host_.levelsWon() < target) {
        std::string error;
        const auto answers = host_.missingAnswers();
        // A pop-up's button under another pop-up (an ad over a tip) waits until that one has gone.
        if (auto button = host_.dismissButton(); button && reaches(*button)) {
            // A button pressed again and again without its pop-up going is a dead end, not progress.
            sameDismissals = *button == lastDismissed ? sameDismissals + 1 : 0;
            lastDismissed = *button;
            if (sameDismissals >= kMaxDismissals) return *button + " does not close its pop-up";
            error = tap(*button);
            // As a player would, let it close before looking again.
            if (error.empty()) error = frames(kSettleFrames);
        } else if (!answers.empty() && spell(host_.wheel(), answers.front())) {
            // One word at a time: a pop-up that opens over the board mid-level is closed before the next.
            error = swipe(answers.front(), true);
            if (error.empty()) error = frames(kSettleFrames);
            // Compares with the list taken at the top of this round, before the swipe.
            refused = host_.missingAnswers() == answers ? refused + 1 : 0;
            if (refused > kSwipeRetries) return "the game did not take " + answers.front();
        } else if (auto advance = host_.advanceButton(); advance && reaches(*advance)) {
            error = tap(*advance);
        } else if (++idle > kPlayPatienceFrames) {
            // target - levels is the count at the beginning, so this reports the levels won by
            // this command: 14 won with a target of 17 and 5 asked for gives 2.
            return "play is stuck after " + std::to_string(host_.levelsWon() - (target - levels)) + " levels";
        } else {
            error = frame();
            // Skips the reset below, so idle counts frames in a row without an action.
            continue;
        }
        if (!error.empty()) return error;
        idle = 0;
    }
    // Stop on the next board, once it takes input.
    for (int i = 0; i < kPatienceFrames; ++i) {
        if (auto button = host_.dismissButton(); button && reaches(*button)) {
            if (auto error = tap(*button); !error.empty()) return error;
        } else if (auto advance = host_.advanceButton(); advance && reaches(*advance)) {
            if (auto error = tap(*advance); !error.empty()) return error;
        } else if (!host_.wheel().empty()) {
            return {};
        }
        if (auto error = frame(); !error.empty()) return error;
    }
    return {};
}

std::string Driver::monkeyStep() {
    const Point size = host_.screenSize();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const auto anywhere = [&] { return Point{unit(random_) * size.x, unit(random_) * size.y}; };
    // One roll picks the input: 50% a press, 20% a swipe, 5% back, 2% a pause and resume, 8%
    // typing, and the remaining 15% a wait of 1 to 60 frames.
    const float roll = unit(random_);
    if (roll < 0.5f) {
        auto targets = host_.pressable();
        if (targets.empty()) return pressAt(anywhere());
        std::uniform_int_distribution<size_t> pick(0, targets.size() - 1);
        const auto centre = host_.centreOf(targets[pick(random_)]);
        // The argument of value_or is evaluated either way, so a press uses up the same random
        // draws whether or not the node has a centre.
        return pressAt(centre.value_or(anywhere()));
    }
    if (roll < 0.7f) {
        auto wheel = host_.wheel();
        std::vector<Point> path;
        // At least 2 points, so front() and back() below are valid. The same letter may be picked
        // twice, and unlike swipe() the pointer jumps from point to point.
        std::uniform_int_distribution<int> count(2, 6);
        for (int i = count(random_); i > 0; --i) {
            if (wheel.empty()) {
                path.push_back(anywhere());
            } else {
                std::uniform_int_distribution<size_t> pick(0, wheel.size() - 1);
                path.push_back(wheel[pick(random_)].at);
            }
        }
        host_.pointerDown(path.front());
        for (size_t i = 1; i < path.size(); ++i) {
            host_.pointerMove(path[i]);
            if (auto error = frame(); !error.empty()) return error;
        }
        host_.pointerUp(path.back());
        return frame();
    }
    if (roll < 0.75f) {
        host_.back();
        return frame();
    }
    if (roll < 0.77f) {
        host_.pause(true);
        // The frame between the two calls lets the game run while paused; without it the pause
        // would be undone before any frame saw it.
        if (auto error = frame(); !error.empty()) return error;
        host_.pause(false);
        return frame();
    }
    if (roll < 0.85f) {
        host_.type("A");
        return frame();
    }
    std::uniform_int_distribution<int> wait(1, 60);
    return frames(wait(random_));
}

std::string Driver::monkey(int inputs) {
    int stranded = 0;
    for (int i = 0; i < inputs && !host_.ended(); ++i) {
        if (auto error = monkeyStep(); !error.empty()) return error;
        ++monkeyInputs_;
        const bool canAct = !host_.pressable().empty() || !host_.wheel().empty();
        // Counts inputs in a row after which there is neither a button to press nor a wheel to
        // swipe. Loading and transitions may cause a few, so only the 101st is an error.
        stranded = canAct ? 0 : stranded + 1;
        if (stranded > 100) return "no input can lead anywhere any more";
    }
    return {};
}

std::string Driver::dump() {
    // With exceptions turned off, bad JSON yields a discarded value, which the object check also
    // rejects.
    auto line = nlohmann::json::parse(host_.dump(), nullptr, false);
    if (!line.is_object()) return "the game's dump is not a JSON object";
    line["frames"] = {{"count", frameMillis_.count()},
                      {"p50_ms", frameMillis_.percentile(0.5)},
                      {"p99_ms", frameMillis_.percentile(0.99)},
                      {"max_ms", frameMillis_.longest()}};
    // Cleared after being read, so each dump covers the frames since the one before. monkeyInputs_
    // is left alone and keeps adding up.
    frameMillis_.clear();
    line["ended"] = host_.ended();
    line["monkeyInputs"] = monkeyInputs_;
    out_ << line.dump() << std::endl;
    return {};
}

// Checks a verb against the stage the game is in: setup verbs only before the start, Clock and
// Kill before or after it, the others once it has started. After the game quits, needsRunningGame
// decides what is left.
std::string Driver::refusal(Verb verb) const {
    if (started_ && beforeStartOnly(verb)) {
        return std::string{verbName(verb)} + " only works before start";
    }
    if (!started_ && verb != Verb::Start && verb != Verb::Kill && !beforeStartOnly(verb) &&
        verb != Verb::Clock) {
        return std::string{verbName(verb)} + " needs the game started";
    }
    if (host_.ended() && needsRunningGame(verb)) {
        return std::string{verbName(verb)} + ": the game has quit";
    }
    return {};
}

std::string Driver::start() {
    if (started_) return "the game has started already";
    host_.start();
    // Set before loading finishes, so a start that fails while loading cannot be tried again.
    started_ = true;
    for (int i = 0; i < kStartPatienceFrames && !host_.started(); ++i) {
        if (auto error = frame(); !error.empty()) return error;
    }
    return host_.started() ? "" : "loading did not hand over to a first screen";
}

std::string Driver::run(const Command& command) {
    if (auto refused = refusal(command.verb); !refused.empty()) return refused;
    switch (command.verb) {
    case Verb::Clock:
        return host_.setClock(command.text);
    case Verb::Profile:
        return host_.mergeProfile(command.text);
    case Verb::Pref:
        return host_.setPreference(command.key, command.text);
    case Verb::Remote:
        return host_.overrideRemote(command.text);
    case Verb::Start:
        return start();
    case Verb::Wait:
        // Rounds to the nearest frame; truncating would lose one whenever the division lands just
        // under a whole number.
        return frames(static_cast<int>(std::lround(command.number / kFrameSeconds)));
    case Verb::Tap:
        return tap(command.text);
    case Verb::Type:
        host_.type(command.text);
        return frame();
    case Verb::Back:
        host_.back();
        return frame();
    case Verb::Pause:
    case Verb::Resume:
        paused_ = command.verb == Verb::Pause;
        host_.pause(paused_);
        return frame();
    case Verb::Offline:
        host_.offline(command.on);
        return frame();
    case Verb::Swipe:
        return swipe(command.text);
    case Verb::Drag:
        return drag(command.text, {static_cast<float>(command.dx), static_cast<float>(command.dy)});
    case Verb::Solve:
        return solve();
    case Verb::Dismiss:
        return dismiss();
    case Verb::Play:
        return play(static_cast<int>(command.number));
    case Verb::Monkey:
        return monkey(static_cast<int>(command.number));
    case Verb::Shot:
        return host_.screenshot(command.text) ? "" : "could not write " + command.text;
    case Verb::Dump:
        return dump();
    case Verb::Kill:
        // The kill may end the process without flushing, which would lose buffered output.
        out_.flush();
        options_.kill();
        // Reached only if the kill function given in the options returns.
        return {};
    }
    return "unknown command";
}

// Runs the script up to its first failure and returns 0 or 1 for success or failure. Errors carry
// the line number, counted from 1.
int Driver::runScript(std::istream& script, std::ostream& errors) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        ParseError parseError;
        auto command = parseLine(text, number, parseError);
        if (!parseError.message.empty()) {
            errors << "line " << number << ": " << parseError.message << '\n';
            return 1;
        }
        // A line may parse without error and still hold no command; it is skipped but keeps its
        // number.
        if (!command) continue;
        if (auto error = run(*command); !error.empty()) {
            errors << "line " << number << ": " << text << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace playtest
