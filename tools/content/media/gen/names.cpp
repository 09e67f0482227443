/*
 * Glues random picks from small fixed tables into made-up player names, and redraws until the
 * caller has as many different ones as asked for. Every choice is drawn from the caller's
 * generator, so its state moves on with each try, repeats included.
 */
#include "names.h"

#include <array>
#include <set>

namespace media {
namespace {

// Syllables that join into soft, made-up given names; nicknames pair a word with an animal or a thing.
constexpr std::array kStarts = {"Ma", "Li", "Te", "Ro", "Sa", "No", "Ka", "El", "Da", "Vi", "Jo", "Mi",
                                "Ta", "Be", "Lu", "Fe", "Ri", "Co", "Ne", "Pa", "Ha", "Ar", "Yo", "Zi"};
constexpr std::array kMiddles = {"ri", "la", "no", "ve", "si", "de", "ma", "lo", "ra", "ni", "be", "to"};
constexpr std::array kEnds = {"n", "a", "el", "o", "ie", "ra", "ne", "s", "ly", "na", "ro", "th"};
constexpr std::array kWords = {"Sunny", "Quiet",  "Brave", "Lucky", "Happy",  "Clever", "Swift",  "Gentle",
                               "Merry", "Bright", "Witty", "Jolly", "Cosmic", "Misty",  "Silver", "Golden"};
constexpr std::array kThings = {"Fox",  "Owl",   "Otter", "Robin", "Panda",  "Koala",  "Finch", "Wren",
                                "Lynx", "Heron", "Maple", "Comet", "Pebble", "Clover", "Acorn", "Breeze"};

template <typename A> const char* pick(Rng& rng, const A& list) {
    return list[static_cast<std::size_t>(rng.below(static_cast<int>(list.size())))];
}

std::string one(Rng& rng) {
    switch (rng.below(3)) {
    case 0:
        return std::string(pick(rng, kStarts)) + pick(rng, kMiddles) + pick(rng, kEnds);
    case 1:
        return std::string(pick(rng, kWords)) + pick(rng, kThings);
    default:
        // below(90) gives 0 to 89, so the number runs from 10 to 99 and has two digits, as in
        // "Man42".
        return std::string(pick(rng, kStarts)) + pick(rng, kEnds) + std::to_string(rng.below(90) + 10);
    }
}

} // namespace

std::vector<std::string> inventedNames(Rng& rng, int count) {
    std::vector<std::string> names;
    // Seeding the set makes "You" count as a repeat, so it is never handed out.
    std::set<std::string> seen{"You", "you"};
    // Repeats add nothing to the total, so count must stay well below the number of different
    // names the tables can form. Zero or less returns an empty list.
    while (static_cast<int>(names.size()) < count) {
        std::string name = one(rng);
        if (seen.insert(name).second) names.push_back(name);
    }
    return names;
}

} // namespace media
