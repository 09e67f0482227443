#include "scenery_kinds.h"

#include <fmt/format.h>
#include <stdexcept>

namespace media {
namespace {

Colour c(const char* hex) {
    return Colour::hex(hex);
}

// Times of day; the last one of a night kind is replaced by its own skies.
const std::vector<Sky>& daySkies() {
    static const std::vector<Sky> skies = {
        {c("#f6b8a8"), c("#fcd9c0"), c("#fff1d6"), c("#fff4d2")}, // dawn
        {c("#5fb4d9"), c("#a8dce8"), c("#e9f6ee"), c("#fffbe8")}, // morning
        {c("#3f8fd2"), c("#7cc0ec"), c("#cfeefa"), c("#ffffff")}, // noon
        {c("#5b4c9c"), c("#e0798a"), c("#ffc58a"), c("#ffe3a6")}, // sunset
        {c("#24305e"), c("#5e4f8f"), c("#b9849f"), c("#ffd8b0")}, // dusk
    };
    return skies;
}

const std::vector<Sky>& nightSkies() {
    static const std::vector<Sky> skies = {
        {c("#0f1a3d"), c("#233a73"), c("#4a6aa5"), c("#f4f1dc"), true},
        {c("#141238"), c("#2f2a6e"), c("#6a4f9a"), c("#f7ecd0"), true},
        {c("#0b2238"), c("#15496b"), c("#2f7f8f"), c("#eaf6f0"), true},
        {c("#1d1436"), c("#45295f"), c("#8a4f7d"), c("#fde8c8"), true},
        {c("#08142a"), c("#1a2d55"), c("#3a4f80"), c("#dfe8f5"), true},
    };
    return skies;
}

// How strongly the sky's lower colour tints each land layer, per time of day.
constexpr double kFarTint[kVariantsPerKind] = {0.35, 0.25, 0.15, 0.35, 0.45};
constexpr double kNearDarken[kVariantsPerKind] = {0.10, 0.05, 0.0, 0.20, 0.40};

} // namespace

const std::vector<KindInfo>& kinds() {
    static const std::vector<KindInfo> all = {
        {Kind::Mountains,
         "mountains",
         "Leaves_1",
         c("#8fb6c9"),
         c("#2f5d6b"),
         {"Ember", "Granite", "Misty", "Silver", "Windy", "High", "Amber", "Quiet"},
         {"Ridge", "Peaks", "Summit", "Pass", "Crest"},
         {"Foothills", "Pine Trail", "High Pass", "Eagle Rock", "Sky Top"}},
        {Kind::Sea,
         "sea",
         "Bubbles_1",
         c("#9cc7d8"),
         c("#2c6f8a"),
         {"Coral", "Azure", "Gentle", "Sunny", "Salty", "Breezy", "Pearl", "Blue"},
         {"Bay", "Coast", "Harbor", "Shore", "Tides"},
         {"Sandy Cove", "Lighthouse", "Open Water", "Sea Breeze", "Far Horizon"}},
        {Kind::Forest,
         "forest",
         "Fireflies_1",
         c("#9cc4a4"),
         c("#245c46"),
         {"Mossy", "Green", "Hidden", "Whispering", "Fern", "Old", "Shady", "Maple"},
         {"Woods", "Grove", "Thicket", "Glade", "Timberland"},
         {"Forest Edge", "Fern Path", "Deep Woods", "Owl Hollow", "Clearing"}},
        {Kind::Desert,
         "desert",
         "Sand_1",
         c("#efc59a"),
         c("#b0653e"),
         {"Golden", "Sandy", "Sunlit", "Copper", "Dusty", "Warm", "Honey", "Red"},
         {"Dunes", "Mesa", "Canyon", "Oasis", "Sands"},
         {"Dune Sea", "Oasis", "Red Mesa", "Cactus Flats", "Starry Sands"}},
        {Kind::Snow,
         "snow",
         "Snow_1",
         c("#d5e6f2"),
         c("#6f93b3"),
         {"Frosty", "Snowy", "Crystal", "Icy", "White", "Polar", "Winter", "Glacier"},
         {"Fields", "Slopes", "Valley", "Drifts", "Hollow"},
         {"First Snow", "Frozen Pond", "Snow Pines", "Ice Ridge", "Northern Glow"}},
        {Kind::Night,
         "night",
         "Stars_1",
         c("#4a5d8c"),
         c("#1b2444"),
         {"Starry", "Moonlit", "Velvet", "Silent", "Dreamy", "Midnight", "Lantern", "Indigo"},
         {"Sky", "Hills", "Heights", "Meadow", "Lights"},
         {"Moonrise", "Starlight", "Night Owl", "Milky Way", "Deep Night"}},
        {Kind::Meadow,
         "meadow",
         "Petals_1",
         c("#b8d99a"),
         c("#4d8a3c"),
         {"Sunny", "Clover", "Daisy", "Breezy", "Honey", "Spring", "Tulip", "Lark"},
         {"Meadow", "Fields", "Pasture", "Downs", "Prairie"},
         {"Daisy Hill", "Bee Garden", "Clover Field", "Windmill", "Golden Hour"}},
        {Kind::Autumn,
         "autumn",
         "Leaves_2",
         c("#e7b487"),
         c("#8a3f2b"),
         {"Russet", "Maple", "Harvest", "Amber", "Cozy", "Crimson", "Cider", "Acorn"},
         {"Orchard", "Lane", "Hollow", "Woods", "Valley"},
         {"Apple Lane", "Red Maples", "Harvest Moon", "Acorn Path", "Falling Leaves"}},
        {Kind::Lake,
         "lake",
         "Fireflies_2",
         c("#a9c9d6"),
         c("#2f6170"),
         {"Still", "Mirror", "Calm", "Clear", "Lily", "Willow", "Reed", "Swan"},
         {"Lake", "Waters", "Pond", "Shores", "Lagoon"},
         {"Reed Shore", "Mirror Lake", "Boat Dock", "Lily Pads", "Evening Calm"}},
        {Kind::Tropical,
         "tropical",
         "Petals_2",
         c("#a8d8cf"),
         c("#1f7a6a"),
         {"Palm", "Tropic", "Lagoon", "Mango", "Island", "Turquoise", "Sunny", "Hibiscus"},
         {"Island", "Beach", "Atoll", "Reef", "Cove"},
         {"Palm Beach", "Coral Reef", "Lagoon", "Island Hut", "Tropic Night"}},
    };
    return all;
}

const std::vector<Background>& backgrounds() {
    static const std::vector<Background> all = [] {
        std::vector<Background> list;
        for (const auto& k : kinds()) {
            for (int v = 0; v < kVariantsPerKind; ++v) {
                const Sky& sky = k.kind == Kind::Night ? nightSkies()[v] : daySkies()[v];
                Background bg{fmt::format("{}_{}", k.name, v + 1), &k, v, sky, {}, {}};
                bg.landFar = k.far.mix(sky.bottom, kFarTint[v]);
                if (sky.night) bg.landFar = k.far.mix(sky.middle, 0.3);
                bg.landNear = k.near.mix(c("#101828"), kNearDarken[v]);
                list.push_back(bg);
            }
        }
        return list;
    }();
    return all;
}

const Background& backgroundFor(int kindIndex, int variant) {
    const int at = kindIndex * kVariantsPerKind + variant;
    return backgrounds().at(static_cast<std::size_t>(at));
}

ThemeColours themeColours(const Background& bg) {
    static const Colour kWhite{1, 1, 1}, kInk = c("#3a3560"), kCoral = c("#e8604a"), kViolet = c("#7d6bf0"),
                                         kCream = c("#fffaf0");
    constexpr double kDarkScenery = 0.26, kCellOnScenery = 1.8;
    ThemeColours t;
    // The cell colour leans to the warm accent of the look, shifted towards the land so that each
    // scenery has its own; the wheel, banners and tips are darkened land so white text reads on them.
    t.cell = kCoral.mix(bg.landNear, 0.16 + 0.04 * bg.variant).mix(kViolet, bg.sky.night ? 0.3 : 0.0);
    // Roughly what shows behind the board: the lower sky and the far ridges.
    Colour behind = bg.sky.middle.mix(bg.sky.bottom, 0.5).mix(bg.landFar, 0.3);
    if (behind.luminance() < kDarkScenery) {
        // On dark scenery the cells turn light with ink letters, so they do not sink into the dusk.
        t.text = kInk;
        while (contrast(t.cell, behind) < kCellOnScenery || contrast(t.cell, kInk) < 4.5)
            t.cell = t.cell.mix(kCream, 0.12);
    } else {
        t.text = kWhite;
        while (contrast(t.cell, kWhite) < 3.0 || contrast(t.cell, behind) < kCellOnScenery)
            t.cell = t.cell.mix(c("#000000"), 0.08);
    }
    // The board paints the wheel's letters black when the wheel's red is full and white otherwise:
    // day scenery gets a light wheel of full red, tinted by its land, dusk and night a dark one.
    if (behind.luminance() < kDarkScenery) {
        // Lifted towards the violet of the look, so that blank cells in it show against a dark sky.
        t.circle = bg.landNear.mix(kInk, 0.3).mix(kViolet, 0.35);
        while (contrast(t.circle, kWhite) < 5.0)
            t.circle = t.circle.mix(c("#000000"), 0.1);
    } else {
        t.circle = kCream.mix(bg.landNear, 0.14);
        t.circle.r = 1;
    }
    t.greeting = t.cell.mix(kInk, 0.25);
    while (contrast(t.greeting, kWhite) < 3.5)
        t.greeting = t.greeting.mix(kInk, 0.15);
    t.tips = bg.landNear.mix(kInk, 0.6);
    while (contrast(t.tips, kWhite) < 5.0)
        t.tips = t.tips.mix(c("#000000"), 0.1);
    t.gradientLeft = bg.sky.top.mix(kInk, 0.35);
    t.gradientRight = bg.landNear.mix(kInk, 0.35);
    for (Colour* g : {&t.gradientLeft, &t.gradientRight})
        while (contrast(*g, kWhite) < 4.5)
            *g = g->mix(c("#000000"), 0.1);
    if (contrast(t.cell, t.text) < 3.0) throw std::logic_error("unreadable cell colour for " + bg.name);
    return t;
}

} // namespace media
