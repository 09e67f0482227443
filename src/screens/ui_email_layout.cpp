/*
 * Builds the mail dialog: a backdrop and one panel that holds two stretched pages, the reward mail
 * and the update notice. The root starts inactive and stays hidden until the dialog is shown.
 * UIEmail::checkShowType() later switches one page on and the other off and writes the amounts, so
 * build() only has to hand it the nodes, texts and buttons.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_email.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;
namespace glyph = look::glyph;

constexpr glm::vec2 kPanel{960, 1160};
constexpr char32_t kMailGlyph = 0xF1EE;
constexpr char32_t kUpdateGlyph = 0xF1DA; // a download arrow
constexpr float kAmountRow = 130;
constexpr float kFirstAmount = 160; // the four rows stand between the envelope and the button

// Rows are counted from the top: with a first offset of 160 and a step of 130, rows 0 to 3 stand
// at 160, 30, -100 and -230. A row is 110 tall, which leaves a gap of 20 between neighbours.
engine::Text& amountRow(Node& parent, const std::string& name, char32_t icon, int i, bool coin) {
    Node& row =
        kit::place(parent, name + "Row", {600, 110}, {0.5f, 0.5f}, {0, kFirstAmount - i * kAmountRow});
    Node& picture = kit::place(row, "icon", {110, 110}, {0, 0.5f}, {60, 0});
    // The coin is a drawn widget and not a glyph, so its row passes 0 as the icon and that value
    // is never read.
    if (coin) {
        look::coin(picture, "coin", 100);
    } else {
        look::icon(picture, "glyph", icon, 90, palette::second);
    }
    Node& amount = kit::place(row, "amount", {320, 110}, {0, 0.5f}, {220, 0});
    return look::label(amount, name, "x0", look::type::headline, palette::ink, engine::HAlign::Left);
}

} // namespace

UIEmail& UIEmail::build(Node& canvas) {
    Node& root = kit::root(canvas, "UIEmail");
    root.setActive(false);
    Node& mask = look::backdrop(root, "btnMaskCLose");
    auto& mail = root.add<UIEmail>();
    // The backdrop itself is a button, so a press beside the panel counts as a press on the
    // dialog.
    mail.btnMaskCLose = &mask.add<engine::Button>();
    Node& panel = look::panel(root, "panel", kPanel);

    Node& reward = kit::fill(panel, "rewardTra");
    look::titlePill(reward, "MAIL");
    Node& icon = kit::place(reward, "icon", {200, 200}, {0.5f, 1}, {0, -110});
    look::icon(icon, "glyph", kMailGlyph, 180, palette::gold);
    mail.coinText = &amountRow(reward, "coinText", 0, 0, true);
    mail.hintText = &amountRow(reward, "hintText", glyph::bulb, 1, false);
    mail.hummerText = &amountRow(reward, "hummerText", glyph::hammer, 2, false);
    mail.rocketText = &amountRow(reward, "rocketText", glyph::rocket, 3, false);
    mail.btnGot =
        &kit::pill(reward, "btnGot", "COLLECT", look::ButtonStyle::Go, {500, 160}, {0.5f, 0}, {0, 110});
    mail.btnClose = &look::closeButton(reward);
    mail.rewardTra = &reward;

    Node& update = kit::fill(panel, "updateTra");
    look::titlePill(update, "UPDATE");
    Node& arrow = kit::place(update, "icon", {260, 260}, {0.5f, 0.5f}, {0, 180});
    look::icon(arrow, "glyph", kUpdateGlyph, 230, palette::go);
    Node& words = kit::place(update, "text", {780, 240}, {0.5f, 0.5f}, {0, -110});
    look::label(words, "label", "A new version of the game is ready in the store.", look::type::body,
                palette::ink);
    mail.btnUpdateGot =
        &kit::pill(update, "btnUpdateGot", "UPDATE", look::ButtonStyle::Go, {500, 160}, {0.5f, 0}, {0, 110});
    mail.btnUpdateClose = &look::closeButton(update, "btnUpdateClose");
    mail.updateTra = &update;
    // Both pages fill the same panel and would overlap, so only the reward page starts active.
    update.setActive(false);

    auto& group = root.add<engine::CanvasGroup>();
    // The callback keeps a reference to the root's canvas group and fades the whole dialog through
    // it, so that group has to live as long as the timelines.
    mail.anim = &look::addDialogTimelines(root, "panel", [&group](Node&, float a) { group.alpha = a; });
    return mail;
}
