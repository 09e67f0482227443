#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "quote/layout_kit.h"
#include "quote/ui_quote_game.h"

namespace {

constexpr char32_t kFingerGlyph = 0xF1B7; // a pointing hand of the icon font
constexpr float kFinger = 150;

} // namespace

UIQuoteTutorial& UIQuoteTutorial::build(engine::Node& canvas) {
    engine::Node& root = quote_kit::fill(canvas, "UIQuoteTutorial");
    auto& tutorial = root.add<UIQuoteTutorial>();
    buildQuoteScreen(root, tutorial);
    // The guided level has no helps and no way out but through its word.
    for (engine::Button* button :
         {tutorial.hintBtn, tutorial.changeLetterBtn, tutorial.exitBtn, tutorial.levelBtn, tutorial.pvpBtn})
        button->node().setActive(false);
    tutorial.hintBtn = tutorial.changeLetterBtn = tutorial.exitBtn = tutorial.levelBtn = tutorial.pvpBtn =
        nullptr;
    tutorial.objQuoteTipNum = tutorial.objQuoteTipCost = nullptr;
    tutorial.quoteTipNumText = tutorial.quoteTipCostText = nullptr;
    if (auto* disc = tutorial.plateCircle->get<engine::Shape>()) disc->color = engine::Color{0, 0, 0, 0.7f};
    tutorial.guideObj = &quote_kit::fill(*tutorial.GameFieldObj, "guideObj");
    tutorial.guideObj->setActive(false);
    tutorial.finger = &quote_kit::place(root, "finger", {kFinger, kFinger}, {0.5f, 0.5f});
    look::icon(*tutorial.finger, "glyph", kFingerGlyph, kFinger, look::palette::white);
    tutorial.finger->setActive(false);
    return tutorial;
}
