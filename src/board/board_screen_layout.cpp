/*
 * Lays out the parts of the board screen: header, word pill, letter wheel, victory panel and the
 * screen's opening and closing clips. Each function hangs its nodes under the given root and
 * returns plain pointers to the pieces the caller will drive, with the labels still empty. The
 * clips reach nodes by name, so the root needs children called "wheel" and "aniObjState" and a
 * canvas group of its own for the fades to show.
 */
#include "board/board_screen_parts.h"
#include "board/layout_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <memory>

namespace board::layout {
namespace {

using engine::Clip;
using engine::Interp;
using engine::Node;
namespace palette = look::palette;

constexpr float kPillHeight = 120;
constexpr glm::vec2 kPanel{1040, 1060};
constexpr float kPanelY = 120;
constexpr float kIntroSeconds = 0.45f, kCloseSeconds = 0.2f;

// Anchors the node to the middle of the top edge, so `at` is measured from there: a y of -120
// stays 120 units below the top on a screen of another height.
Node& anchoredTop(Node& parent, std::string name, glm::vec2 size, glm::vec2 at) {
    Node& node = sized(parent, std::move(name), size, at);
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 1.0f};
    return node;
}

// A peak of 1 gives a clip that moves nothing yet still lasts 0.3 and fires its event; "Idle" is
// made that way, so it reports "tipLetterDone" like the others.
std::shared_ptr<Clip> pop(std::string name, float peak) {
    auto clip = std::make_shared<Clip>(std::move(name), 0.3f);
    clip->scale("", {{0, {1, 1, 1}}, {0.12f, {peak, peak, 1}}, {0.3f, {1, 1, 1}}}, Interp::Smooth)
        .event(0.3f, "tipLetterDone");
    return clip;
}

} // namespace

Header header(Node& root) {
    Node& back = look::roundButton(root, "btnBack", look::glyph::back, 120).node();
    back.rect.anchorMin = back.rect.anchorMax = {0, 1};
    back.rect.anchoredPosition = {110, -110};
    Node& title = anchoredTop(root, "levelInfoObj", {700, 180}, {0, -120});
    return {back.get<engine::Button>(),
            &look::label(sized(title, "Title", {700, 100}, {0, 30}), "label", "", look::type::headline,
                         palette::white),
            &look::label(sized(title, "SecTitle", {700, 60}, {0, -50}), "label", "", look::type::caption,
                         palette::white)};
}

// Box and text both start with zero width, and whoever shows a word must size them. The background
// is stretched over the box and follows it, while the text node has a width of its own.
WordPill wordPill(Node& root) {
    Node& display = sized(root, "TipLetter", {0, kPillHeight}, {0, kWordY});
    Node& face = stretched(display, "bg");
    auto& pill = face.add<engine::Shape>();
    pill.color = palette::coral;
    pill.radii = engine::CornerRadii::all(kPillHeight / 2);
    pill.raycastTarget = false;
    Node& text = sized(display, "tipLetterText", {0, kPillHeight});
    auto& label = look::label(text, "label", "", look::type::title, palette::white);
    auto& ani = display.add<engine::Animator>();
    auto wrong = std::make_shared<Clip>("Wrong", 0.3f);
    // Tilts 6 one way and 6 the other, and ends at zero so that the pill is level when the event
    // fires.
    wrong->euler("", {{0, {0, 0, 0}}, {0.08f, {0, 0, 6}}, {0.16f, {0, 0, -6}}, {0.3f, {0, 0, 0}}})
        .event(0.3f, "tipLetterDone");
    ani.addState("Idle", pop("Idle", 1))
        .addState("Win", pop("Win", 1.15f))
        .addState("Repeat", pop("Repeat", 1.05f))
        .addState("Wrong", wrong);
    for (const char* to : {"Idle", "Win", "Repeat", "Wrong"})
        ani.addTransition({"", to, to});
    return {&display, &text, &label, &pill, &ani};
}

// The disc spans y from -1020 to -260, which leaves 25 units below the pill's lower edge at -235.
// The touch marker hangs under the root and not the wheel, so the wheel's opening scale does not
// move it.
Wheel wheel(Node& root) {
    Node& area = sized(root, "wheel", {kWheelDiameter, kWheelDiameter}, {0, kWheelY});
    auto& circle = stretched(area, "useCircle").add<engine::Shape>();
    circle.circle = true;
    circle.color = palette::white.withAlpha(0.6f);
    circle.outlineWidth = 6;
    circle.outlineColor = palette::white.withAlpha(0.35f);
    circle.shadowColor = palette::shadow;
    circle.shadowOffset = {0, -10};
    circle.shadowSoftness = 40;
    circle.raycastTarget = false;
    Node& letters = stretched(area, "TipLetterParent");
    return {&area, &circle, &letters, &sized(root, "TouchPos", {0, 0})};
}

Victory victoryPanel(Node& root) {
    Node& panel = sized(root, "victory", kPanel, {0, kPanelY});
    panel.add<engine::CanvasGroup>();
    panel.setActive(false);
    Node& card = look::panel(panel, "card", kPanel);
    Node& pill = look::titlePill(card, "");
    pill.rect.sizeDelta.x = 820;
    Victory parts{};
    parts.panel = &panel;
    // The path must match the names titlePill gives its children, since the result is used without
    // a null test; the same goes for the Next button's label below.
    parts.texts.VictoryText = pill.find("text/label")->get<engine::Text>();
    parts.star = &sized(card, "star", {180, 180}, {0, 340});
    look::icon(*parts.star, "icon", look::glyph::star, 170, palette::gold);
    parts.texts.brillanceText = &look::label(sized(card, "brillanceText", {700, 110}, {0, 200}), "label", "",
                                             look::type::headline, palette::ink);
    parts.gift = &sized(card, "GiftImage", {150, 150}, {0, -10});
    look::icon(*parts.gift, "icon", look::glyph::gift, 140, palette::alert);
    Node& bar = sized(card, "bar", {kGiftBarWidth, kGiftBarHeight}, {0, -150});
    auto& well = bar.add<engine::Shape>();
    well.color = palette::creamShade;
    well.radii = engine::CornerRadii::all(kGiftBarHeight / 2);
    Node& fill = sized(bar, "barSize", {0, kGiftBarHeight});
    // Anchored and pivoted at the bar's left edge, so setting the width alone fills the bar to the
    // right from empty.
    fill.rect.anchorMin = fill.rect.anchorMax = {0, 0.5f};
    fill.rect.pivot = {0, 0.5f};
    auto& fillShape = fill.add<engine::Shape>();
    fillShape.color = palette::gold;
    fillShape.radii = engine::CornerRadii::all(kGiftBarHeight / 2);
    parts.texts.barSize = &fill;
    parts.texts.BarText =
        &look::label(stretched(bar, "BarText"), "label", "", look::type::small, palette::ink);
    parts.next = &look::pillButton(card, "btnNext", "", look::ButtonStyle::Go);
    parts.next->node().rect.anchoredPosition = {0, -425};
    // Next starts hidden and has to be switched on separately from the panel.
    parts.next->node().setActive(false);
    parts.texts.btnNextText = parts.next->node().find("face/text/label")->get<engine::Text>();
    return parts;
}

void fadeGroup(Node& node, float a) {
    if (auto* group = node.get<engine::CanvasGroup>()) group->alpha = a;
}

engine::Animator& screenClips(Node& root) {
    auto& anim = root.add<engine::Animator>();
    // The fade is done at 0.27 of the 0.45 seconds, while the wheel goes on growing until the end,
    // when the event fires.
    auto open = std::make_shared<Clip>("Open", kIntroSeconds);
    open->active("aniObjState", {{0, true}})
        .value("", {{0, {0, 0, 0}}, {kIntroSeconds * 0.6f, {1, 0, 0}}}, fadeGroup)
        .scale("wheel", {{0, {0.85f, 0.85f, 1}}, {kIntroSeconds, {1, 1, 1}}}, Interp::Smooth)
        .event(kIntroSeconds, "gameInComplete");
    // The content is switched off only at the last key, after the fade, so that it does not vanish
    // while still visible.
    auto close = std::make_shared<Clip>("Close", kCloseSeconds);
    close->value("", {{0, {1, 0, 0}}, {kCloseSeconds, {0, 0, 0}}}, fadeGroup)
        .active("aniObjState", {{kCloseSeconds, false}});
    anim.addState("Open", open).addState("Close", close);
    return anim;
}

} // namespace board::layout
