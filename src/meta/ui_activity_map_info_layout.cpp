/*
 * Builds the screen that explains how the butterfly tree grows: a heading, a paragraph, a row of
 * growing trees and a button that closes it. The dialog component is added to the frame's root,
 * its contents go under the panel, and the timelines are attached last. Butterfly counts in the
 * row come from the table in UIButterfly, so the labels follow that table.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "foundation/game_music.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/ui_activity_map_info.h"
#include "meta/ui_butterfly.h"
#include "screens/layout_kit.h"

#include <fmt/format.h>

namespace {

using engine::Node;

constexpr glm::vec2 kPanel{1080, 1240};
constexpr char32_t kSeedling = 0x1F331, kTree = 0x1F333;

// The stages in a row of growing trees, each with the butterflies it needs.
void stages(Node& panel) {
    Node& row = look::place(panel, "stages", {960, 300}, {0.5f, 0.5f}, {0, -130});
    constexpr int kShown = 4;
    // The seedling goes to the first place and the Start label to stage 0, so 0 must stay first
    // for the two to agree.
    constexpr std::array<int, kShown> kStage{0, 2, 4, 7};
    for (int i = 0; i < kShown; ++i) {
        const int stage = kStage[static_cast<std::size_t>(i)];
        // With four cells the offsets are -360, -120, 120 and 360, which centres the row; 1.5f is
        // half of kShown - 1 and has to change with it.
        Node& cell = look::place(row, fmt::format("stage{}", stage), {220, 300}, {0.5f, 0.5f},
                                 {(static_cast<float>(i) - 1.5f) * 240, 0});
        const float size = 90 + 30 * static_cast<float>(i);
        screens::kit::emoji(look::place(cell, "tree", {size, size}, {0.5f, 0}, {0, 100 + size / 2}), "glyph",
                            i == 0 ? kSeedling : kTree, size);
        // Stage 0 has no entry before it, hence the special case. Stage 4 reads entry 3 and shows
        // one more than it holds.
        const int needed = stage == 0 ? 0 : UIButterfly::tempTree[static_cast<std::size_t>(stage - 1)] + 1;
        look::label(look::place(cell, "count", {220, 60}, {0.5f, 0}, {0, 40}), "label",
                    needed == 0 ? "Start" : fmt::format("{} butterflies", needed), look::type::small,
                    look::palette::inkSoft);
    }
}

} // namespace

UIActivityMapInfo& UIActivityMapInfo::Build(Node& parent) {
    Node& root = meta_layout::dialogFrame(parent, "UIActivityMapInfo", kPanel);
    auto& d = root.add<UIActivityMapInfo>();
    Node& panel = *root.find("Panel");
    look::titlePill(panel, "THE TREE");
    look::label(look::place(panel, "text", {920, 260}, {0.5f, 1}, {0, -170}), "label",
                "Every butterfly you hatch makes the tree grow. It has eight stages, and each new stage "
                "gives your butterflies more branches to rest on.",
                look::type::body, look::palette::ink);
    stages(panel);
    d.btnGet = &screens::kit::pill(panel, "btnGet", "GOT IT", look::ButtonStyle::Go, {520, 160}, {0.5f, 0},
                                   {0, 150});
    d.btnGet->onClick.connect([&d] {
        VelmorGame::playClick();
        d.Close(true);
    });
    d.anim = &look::addDialogTimelines(root, "Panel");
    return d;
}
