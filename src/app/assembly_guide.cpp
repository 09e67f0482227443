/*
 * Builds the guide and the praise banner through separate calls, so that the caller decides their
 * place in the drawing order.
 */
#include "app/assembly_parts.h"
#include "board/ui_combo.h"
#include "board/ui_game_guide.h"
#include "foundation/app/ui_control.h"

namespace letterwing {

void placeGuide(engine::Node& main, UIControl& control) {
    control.uIGameGuide = &UIGameGuide::build(main);
}

void placePraise(engine::Node& main, UIControl& control) {
    control.uICombo = &UICombo::build(main);
}

} // namespace letterwing
