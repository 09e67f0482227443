/*
 * Builds the sign-in sheet: an info line, a fixed column of account buttons, a new-player button
 * and a close button. Account names are left blank here and filled by Init, which also hides the
 * unused rows. makeAccount is not bound here.
 */
#include "cloud/cloud_layout.h"
#include "cloud/ui_social_accounts.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <string>

namespace {

using cloud_layout::place;
using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{960, 1500};
constexpr glm::vec2 kAccountButton{720, 150};
constexpr float kFirstAccountY = 330;
// Rows are 150 high, which leaves a gap of 25. The fifth starts at 330 + 4 * 175 = 1030 and ends
// at 1180, above the new-player button, which starts at 1500 - 120 - 160 = 1220; a sixth row would
// run into it.
constexpr float kAccountStep = 175;

// Searches depth first, the node itself before its children, and gives null when no text is found.
engine::Text* firstText(Node& node) {
    if (auto* text = node.get<engine::Text>()) return text;
    for (const auto& child : node.children())
        if (auto* text = firstText(*child)) return text;
    return nullptr;
}

} // namespace

UISocialAccounts& UISocialAccounts::build(Node& canvas) {
    auto& sheet = cloud_layout::dialog<UISocialAccounts>(canvas, "UISocialAccounts", "SIGN IN", kPanel);
    Node& panel = cloud_layout::panelOf(sheet);
    Node& info = place(panel, "info", {800, 110}, {0.5f, 1}, {0, -150});
    sheet.infoText = &look::label(info, "infoText", "", look::type::body, palette::ink);
    for (int i = 0; i < kShownAccounts; ++i) {
        Node& slot = place(panel, "account" + std::to_string(i), kAccountButton, {0.5f, 1},
                           {0, -kFirstAccountY - kAccountStep * static_cast<float>(i)});
        auto& button = look::pillButton(slot, "btnAccount" + std::to_string(i), "", look::ButtonStyle::Second,
                                        kAccountButton);
        // The button helper returns only the button, so its label is looked up in the tree. The
        // label must exist even though the caption is empty, because it is used at once.
        auto* name = firstText(button.node());
        name->settings.richText = false;
        sheet.btnAccounts[static_cast<std::size_t>(i)] = &button;
        sheet.accountNames[static_cast<std::size_t>(i)] = name;
    }
    Node& fresh = place(panel, "newAccount", {620, 160}, {0.5f, 0}, {0, 120});
    sheet.btnNewAccount =
        &look::pillButton(fresh, "btnNewAccount", "NEW PLAYER", look::ButtonStyle::Go, {620, 160});
    sheet.btnClose = &look::closeButton(panel);
    return sheet;
}
