/*
 * Assembles the tutorial screen from the ordinary quote screen plus a guide layer. build lets
 * buildQuoteScreen fill the root, removes the buttons the guided level does without, and only then
 * calls buildGuide, which needs the field and wheel to exist. The guide parts start invisible or
 * inactive; the tutorial's own methods later position, reveal and animate them through the stored
 * pointers.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "quote/layout_kit.h"
#include "quote/ui_quote_game.h"

#include <string>

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr char32_t kFingerGlyph = 0xF1B7; // a pointing hand of the icon font
constexpr float kFinger = 150;
constexpr float kWindowMargin = 70;
// Keep equal to the constant of the same name in the tutorial's code: PlaceLine overwrites the
// line's height with that one, while the fill's height and the corner radii come from here.
constexpr float kLineThickness = 16;

engine::Shape& flat(Node& node, engine::Color color, float radius) {
    auto& shape = node.add<engine::Shape>();
    shape.color = color;
    shape.radii = engine::CornerRadii::all(radius);
    // Guide shapes take no touches, so they do not get between the player and the wheel.
    shape.raycastTarget = false;
    return shape;
}

// The dim backdrop and the ring around the wheel, under the wheel; lines and finger over it.
void buildGuide(UIQuoteTutorial& tutorial) {
    Node& field = *tutorial.GameFieldObj;
    // Read before anything is inserted. With the wheel at 3, the mask takes 3 and pushes the wheel
    // to 4; the window then takes 4 and the wheel ends at 5, above both.
    const int wheelPlace = tutorial.plateCircle->siblingIndex();
    Node& mask = quote_kit::fill(field, "guideMask");
    // Opaque here because the canvas group's alpha does the dimming.
    flat(mask, palette::dim.withAlpha(1), 0);
    look::bleedOverTop(mask);
    tutorial.guideMaskGroup = &mask.add<engine::CanvasGroup>();
    tutorial.guideMaskGroup->alpha = 0;
    tutorial.guideMaskGroup->blocksRaycasts = false;
    mask.setSiblingIndex(wheelPlace);
    tutorial.guideMask = &mask;

    // For a wheel 600 high the window is 670 high and sits 35 lower, so both centres are 300 above
    // the wheel's bottom edge.
    const Node& wheel = *tutorial.plateCircle;
    // Centred on the wheel, which stands on its bottom edge.
    Node& window =
        quote_kit::place(field, "guideWindow", wheel.rect.sizeDelta + glm::vec2{kWindowMargin},
                         wheel.rect.anchorMin, wheel.rect.anchoredPosition - glm::vec2{0, kWindowMargin / 2});
    auto& ring = flat(window, engine::Color::clear(), 0);
    ring.circle = true;
    ring.outlineColor = palette::gold;
    ring.outlineWidth = 10;
    // Starts with no visible area; the tutorial scales it to full size after the mask has faded
    // in.
    window.localScale = {0, 0, 1};
    window.setSiblingIndex(wheelPlace + 1);
    tutorial.guideWindow = &window;

    tutorial.guideObj = &quote_kit::fill(field, "guideObj");
    for (int k = 0; k + 1 < UIQuoteTutorial::kGuideStops; ++k) {
        Node& line =
            quote_kit::place(*tutorial.guideObj, "lineGuide" + std::to_string(k), {0, kLineThickness});
        // Pivoting on the left end lets PlaceLine put that end on a letter, then stretch and
        // rotate the line towards the next.
        line.rect.pivot = {0, 0.5f};
        flat(line, palette::white.withAlpha(0.45f), kLineThickness / 2);
        // As a child of the line the fill follows its position and rotation, so a pass animates
        // the width alone.
        Node& fill = quote_kit::place(line, "lineGuideFill", {0, kLineThickness}, {0, 0.5f});
        flat(fill, palette::gold, kLineThickness / 2);
        line.setActive(false);
        // Both lists grow together: DoFingerGo uses one index for a line and its fill.
        tutorial.lineGuides.push_back(&line);
        tutorial.lineGuideFill.push_back(&fill);
    }
    // Created after the lines so that it is drawn over them.
    tutorial.finger = &quote_kit::place(*tutorial.guideObj, "finger", {kFinger, kFinger});
    // The fingertip, not the hand's middle, stands on the letter.
    Node& hand = quote_kit::place(*tutorial.finger, "hand", {kFinger, kFinger}, {0.5f, 0.5f}, {30, -60});
    look::icon(hand, "glyph", kFingerGlyph, kFinger, palette::white);
    tutorial.finger->setActive(false);
    tutorial.guideObj->setActive(false);
}

} // namespace

UIQuoteTutorial& UIQuoteTutorial::build(Node& canvas) {
    Node& root = quote_kit::fill(canvas, "UIQuoteTutorial");
    auto& tutorial = root.add<UIQuoteTutorial>();
    // Must set all five buttons below as well as plateCircle and GameFieldObj, since they are
    // dereferenced without a check.
    buildQuoteScreen(root, tutorial);
    // The guided level has no helps and no way out but through its word.
    for (engine::Button* button :
         {tutorial.hintBtn, tutorial.changeLetterBtn, tutorial.exitBtn, tutorial.levelBtn, tutorial.pvpBtn})
        button->node().setActive(false);
    // The nodes still exist but are inactive; null pointers mark these controls as absent for this
    // screen.
    tutorial.hintBtn = tutorial.changeLetterBtn = tutorial.exitBtn = tutorial.levelBtn = tutorial.pvpBtn =
        nullptr;
    tutorial.objQuoteTipNum = tutorial.objQuoteTipCost = nullptr;
    tutorial.quoteTipNumText = tutorial.quoteTipCostText = nullptr;
    if (auto* disc = tutorial.plateCircle->get<engine::Shape>()) disc->color = engine::Color{0, 0, 0, 0.7f};
    buildGuide(tutorial);
    return tutorial;
}
