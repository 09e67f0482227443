/*
 * Builds the network message, the hint gift and the poster from one shared shell. The dialog
 * template makes the inactive root, the backdrop, the titled panel and the fade, and each build
 * function then fills the panel and stores the pointers its class needs. The name "panel" ties the
 * pieces together: the timelines and panelOf both go by it.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/flight_pieces.h"
#include "screens/layout_kit.h"
#include "screens/ui_net.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr char32_t kCloudOffGlyph = 0xF164;
constexpr char32_t kShieldGlyph = 0xF498;
constexpr char32_t kMegaphoneGlyph = 0xF0E6; // bullhorn

// A backdrop and a titled panel that opens and closes in motion, under a root named after the dialog.
template <class D>
D& dialog(Node& canvas, const std::string& name, const std::string& title, glm::vec2 size) {
    Node& root = kit::root(canvas, name);
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::panel(root, "panel", size);
    look::titlePill(panel, title);
    // The component sits on the root, which is why panelOf can find the panel as a child of
    // d.node().
    auto& d = root.add<D>();
    auto& group = root.add<engine::CanvasGroup>();
    d.anim = &look::addDialogTimelines(root, "panel", [&group](Node&, float a) { group.alpha = a; });
    return d;
}

Node& panelOf(VelmorGame::UIDialog& d) {
    // Call it only with a dialog made by the template above: the result is dereferenced, so the
    // panel has to exist.
    return *d.node().child("panel");
}

void bigIcon(Node& panel, char32_t glyph, engine::Color color) {
    Node& icon = kit::place(panel, "icon", {300, 300}, {0.5f, 0.5f}, {0, 140});
    look::icon(icon, "glyph", glyph, 240, color);
}

engine::Text& message(Node& panel, const std::string& text) {
    Node& words = kit::place(panel, "information", {760, 220}, {0.5f, 0.5f}, {0, -110});
    return look::label(words, "informationText", text, look::type::body, palette::ink);
}

} // namespace

UINet& UINet::build(Node& canvas) {
    auto& net = dialog<UINet>(canvas, "UINet", "OOPS", {900, 900});
    Node& panel = panelOf(net);
    bigIcon(panel, kCloudOffGlyph, palette::inkSoft);
    // Starts empty because UINet::showText writes the words later, through this pointer.
    net.informationText = &message(panel, "");
    net.btnClose =
        &kit::pill(panel, "btnClose", "OK", look::ButtonStyle::Go, {420, 150}, {0.5f, 0}, {0, 130});
    return net;
}

UIProtect& UIProtect::build(Node& canvas) {
    auto& gift = dialog<UIProtect>(canvas, "UIProtect", "A LITTLE HELP", {900, 1000});
    Node& panel = panelOf(gift);
    bigIcon(panel, look::glyph::bulb, palette::gold);
    // Placed to the right of the bulb's centre and below it, and added after it so that the shield
    // draws on top.
    Node& shield = kit::place(panel, "shield", {120, 120}, {0.5f, 0.5f}, {150, 60});
    look::icon(shield, "glyph", kShieldGlyph, 100, palette::go);
    // The 4 is written out in the text, so it has to change together with UIProtect::kHints.
    message(panel, "Running low on coins? Take 4 free hints on us.");
    auto& button =
        kit::pill(panel, "btnCollect", "COLLECT", look::ButtonStyle::Go, {480, 160}, {0.5f, 0}, {0, 130});
    auto& collect = button.node().add<CollectBtn>();
    collect.selfBtn = &button;
    // A group of the button's own, apart from the root's, so that the button can fade without the
    // whole dialog.
    collect.selfCGroup = &button.node().add<engine::CanvasGroup>();
    gift.btnCollect = &collect;
    return gift;
}

UICrossTip_Poster& UICrossTip_Poster::build(Node& canvas) {
    auto& poster = dialog<UICrossTip_Poster>(canvas, "UICrossTip_Poster", "MONDAY CROSSWORDS", {980, 860});
    Node& panel = panelOf(poster);
    bigIcon(panel, kMegaphoneGlyph, palette::second);
    message(panel, "Every Monday brings a special crossword. Play it before the day is over!");
    poster.btnClose = &look::closeButton(panel);
    poster.rectTransform = &panel;
    return poster;
}
