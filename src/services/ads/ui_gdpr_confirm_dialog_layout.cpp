/*
 * Builds the privacy dialog's nodes, ties the two buttons to ClickAgree and ClickDisagree, and
 * returns it hidden. Build wires no close button, so the two answers are the ways out it provides.
 */
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "look/palette.h"
#include "look/type.h"
#include "services/ads/ad_dialog_layout.h"
#include "services/ads/ui_gdpr_confirm_dialog.h"

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1000, 1040};
} // namespace

UIGDPRConfirmDialog& UIGDPRConfirmDialog::Build(engine::Node& parent) {
    auto& root = layout::Frame(parent, "UIGDPRConfirmDialog", kPanelSize, "YOUR PRIVACY");
    auto& panel = layout::PanelOf(root);
    auto& dialog = root.add<UIGDPRConfirmDialog>();
    // The question spans 360 to 160 and the note below it 160 to -40; they touch, so making either
    // box taller makes them overlap.
    auto& ask = look::place(panel, "txtAsk", {860, 200}, {0.5f, 0.5f}, {0, 260});
    look::label(ask, "Text", "May the ads you see be chosen for you?", look::type::body, look::palette::ink);
    auto& note = look::place(panel, "txtNote", {860, 200}, {0.5f, 0.5f}, {0, 60});
    look::label(note, "Text", "Either way the game stays free; saying no only makes the ads less personal.",
                look::type::caption, look::palette::inkSoft);
    dialog.mAgreeBtn = &layout::Button(panel, "mAgreeBtn", "AGREE", look::ButtonStyle::Go, -160,
                                       [&dialog] { dialog.ClickAgree(); });
    dialog.mDisagreeBtn = &layout::Button(panel, "mDisagreeBtn", "DISAGREE", look::ButtonStyle::Second, -360,
                                          [&dialog] { dialog.ClickDisagree(); });
    root.setActive(false);
    return dialog;
}

} // namespace VelmorSDK
