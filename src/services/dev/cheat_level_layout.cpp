/*
 * Builds the level tools' widgets in code and wires them to a CheatLevel component. The widgets
 * belong to their nodes, and the component keeps plain pointers to them. It is handed to the root
 * node last, which takes ownership and returns the reference the caller gets.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "services/dev/cheat_level.h"

#include <memory>

namespace {
// Also sets the width and the offset of the text area above the bar, so a change here moves both.
constexpr glm::vec2 kBarSize{900, 140};
constexpr glm::vec2 kButtonSize{200, 110};
constexpr float kFieldText = 48;
constexpr float kShownText = 36;
} // namespace

CheatLevel& CheatLevel::Build(engine::Node& parent) {
    // A strip along the bottom edge; the component is attached once its widgets exist, so it wakes wired.
    auto made = std::make_unique<CheatLevel>();
    auto& root = look::place(parent, "CheatLevel", kBarSize, {0.5f, 0}, {0, 10});
    auto& bar = look::panel(root, "bar", kBarSize);
    auto& field = look::panel(bar, "inputeText", {360, 110});
    field.localPosition = {-230, 0, 0};
    made->inputeText = &field.add<engine::InputField>();
    // The input field needs two labels, one for typed text and one for the hint; the hint says 0
    // because jumpToLevel takes 0-based levels.
    made->inputeText->textComponent = &look::label(field, "Text", "", kFieldText, look::palette::ink);
    made->inputeText->placeholder =
        &look::label(field, "Placeholder", "Level from 0", kFieldText, look::palette::inkSoft);
    made->btnJumoLevel = &look::pillButton(bar, "btnJumoLevel", "Jump", look::ButtonStyle::Go, kButtonSize);
    made->btnJumoLevel->node().localPosition = {110, 0, 0};
    made->btncheckLevel =
        &look::pillButton(bar, "btncheckLevel", "Check", look::ButtonStyle::Second, kButtonSize);
    // The buttons sit 220 apart and are 200 wide, which leaves a gap of 20.
    made->btncheckLevel->node().localPosition = {330, 0, 0};
    // The offset is 140 + 20 = 160, so the text starts above the bar.
    auto& shown = look::place(root, "textText", {kBarSize.x, 400}, {0.5f, 0}, {0, kBarSize.y + 20});
    made->textText = &look::label(shown, "Text", "", kShownText, look::palette::ink, engine::HAlign::Left);
    made->textText->raycastTarget = false; // the board's wheel lies under it
    return root.add(std::move(made));
}
