#include "app/assembly_parts.h"
#include "board/ui_combo.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_home.h"
#include "screens/ui_loading.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"

namespace letterwing {
namespace {

// A profile that asks for the guide past the first level goes home as a returning player would, with
// the top bar back in its own place.
void bindHandOver(UIControl& control, UIGameGuide& guide) {
    UIloading::links.openGuide = [&control, &guide] {
        if (UIGameGuide::guideDue()) {
            guide.Show(true);
            return;
        }
        control.uITheme->Close(false);
        control.uITop->topTotop(control.uIOptions->node().siblingIndex() - 1);
        control.uIHome->Show(true);
    };
    UIloading::links.startGuide = [&guide] {
        engine::Node& node = guide.node();
        if (node.activeSelf()) node.scene().routines().start(node, UIGameGuide::InitNewGame(node.handle()));
    };
}

} // namespace

void placeGuide(engine::Node& main, UIControl& control) {
    control.uIGameGuide = &UIGameGuide::build(main);
}

void placePraise(engine::Node& main, UIControl& control) {
    control.uICombo = &UICombo::build(main);
}

void bindGuideLinks(UIControl& control) {
    if (control.uICombo) {
        UIloading::links.showCombo = [&control] { control.uICombo->Show(true); };
    }
    if (!control.uIGame) return;
    UIGameQuoteBtn::links.victoryToQuote = [&control] { control.uIGame->victoryToQuote(); };
    if (!control.uIGameGuide) return;
    bindHandOver(control, *control.uIGameGuide);
}

} // namespace letterwing
