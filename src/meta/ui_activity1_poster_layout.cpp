/*
 * Builds the event poster: a framed panel with a title, a meadow picture, a line of rules, a clock
 * and a play button. Build creates the nodes from top to bottom, stores the ones the dialog needs
 * later in its fields, and connects both buttons to the dialog's own handlers. The picture is
 * static decoration, so no pointer to it is kept.
 */
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/butterfly/butterfly_picture.h"
#include "meta/butterfly/pupa_picture.h"
#include "meta/ui_activity1_poster.h"
#include "screens/layout_kit.h"

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1080, 1460};

// A meadow scene on the panel: a butterfly over the three pupae it may come from.
void picture(Node& panel) {
    Node& sky = look::place(panel, "picture", {900, 520}, {0.5f, 1}, {0, -170});
    auto& ground = sky.add<engine::Shape>();
    ground.radii = engine::CornerRadii::all(48);
    ground.gradient = engine::Gradient::Vertical;
    ground.color = engine::Color::rgb(0x9fd4ff);
    // The second colour is the lower end of the gradient: blue sky above, pale green meadow below.
    ground.color2 = engine::Color::rgb(0xd9f5c0);
    ground.raycastTarget = false;
    auto wings = butterfly_picture::build(sky, "butterfly", 330);
    wings.root->rect.anchoredPosition = {0, 110};
    butterfly_picture::paint(wings, 0, 5);
    // Types 0, 1 and 2 land at x -230, 0 and 230; subtracting 1 centres the row for three types.
    for (int type = 0; type < pupa_picture::kTypes; ++type)
        pupa_picture::build(sky, "pupa" + std::to_string(type), 170, type).rect.anchoredPosition = {
            (static_cast<float>(type) - 1) * 230, -120};
}

} // namespace

UIActivity1_Poster& UIActivity1_Poster::Build(Node& parent) {
    Node& root = meta_layout::dialogFrame(parent, "UIActivity1_Poster", kPanel);
    auto& d = root.add<UIActivity1_Poster>();
    // dialogFrame has to supply a node named Panel; the timelines below are given the same name.
    Node& panel = *root.find("Panel");
    look::titlePill(panel, "BUTTERFLY DAYS");
    d.btnBack = &look::closeButton(panel, "btnBack");
    picture(panel);
    look::label(look::place(panel, "text", {920, 200}, {0.5f, 0.5f}, {0, -150}), "label",
                "Find pupae on the boards today and tomorrow. Every 20 pupae hatch a new butterfly!",
                look::type::body, palette::ink);
    Node& time = look::place(panel, "time", {420, 90}, {0.5f, 0}, {0, 330});
    auto& well = time.add<engine::Shape>();
    well.color = palette::creamShade;
    // Half the height of 90, which rounds the ends into a full pill.
    well.radii = engine::CornerRadii::all(45);
    well.raycastTarget = false;
    look::icon(look::place(time, "clock", {60, 60}, {0, 0.5f}, {35, 0}), "glyph", screens::glyph::timer, 52,
               palette::second);
    // Placeholder text; update replaces it with the countdown to EndDay, which Build leaves at its
    // default.
    d.timeText = &look::label(look::place(time, "timeText", {300, 80}, {0, 0.5f}, {100, 0}), "label",
                              "00:00:00", look::type::body, palette::second);
    d.btnSatr =
        &screens::kit::pill(panel, "btnSatr", "PLAY", look::ButtonStyle::Go, {560, 170}, {0.5f, 0}, {0, 150});
    // The handlers hold d by reference, which relies on d living on the root that also holds both
    // buttons.
    d.btnSatr->onClick.connect([&d] { d.btnStarClick(); });
    d.btnBack->onClick.connect([&d] { d.btnBackClick(); });
    d.anim = &look::addDialogTimelines(root, "Panel");
    return d;
}
