/*
 * Builds the node trees of the developer panel and the frame rate display in code and returns the
 * component that drives each. Build creates the widgets first and stores them in the component's
 * public pointers, and only then calls Wire, so the wiring finds them set. Both trees hang under
 * the parent node that the caller passes in.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "services/dev/dev_toolkit.h"

namespace {
constexpr glm::vec2 kPanelSize{900, 980};
constexpr float kRowText = 52;

// The box is held to the row's right edge by its anchor and pivot, while the label starts at the
// left. The toggle sits on the row itself and its mark points at the inner panel, so the tick
// belongs to the mark as its child.
engine::Toggle& switchRow(engine::Node& panel, const std::string& name, const std::string& text, float y) {
    auto& row = panel.addChild(name);
    row.rect.sizeDelta = {760, 120};
    row.localPosition = {0, y, 0};
    look::label(row, "Label", text, kRowText, look::palette::ink, engine::HAlign::Left);
    auto& box = look::panel(row, "Box", {100, 100});
    box.rect.anchorMin = box.rect.anchorMax = {1, 0.5f};
    box.rect.pivot = {1, 0.5f};
    auto& toggle = row.add<engine::Toggle>();
    auto& mark = look::panel(box, "Mark", {60, 60});
    look::label(mark, "Tick", "\u2713", 56, look::palette::go);
    toggle.mark = &mark;
    return toggle;
}
} // namespace

DevToolkit& DevToolkit::Build(engine::Node& parent) {
    auto& root = parent.addChild("DevToolkit");
    root.rect.stretch();
    look::backdrop(root);
    auto& panel = look::panel(root, "panel", kPanelSize);
    look::titlePill(panel, "Ad test switches");
    auto& kit = root.add<DevToolkit>();
    kit.tgForTest = &switchRow(panel, "tgForTest", "Test ad units", 260);
    kit.tgAdmobBidding = &switchRow(panel, "tgAdmobBidding", "Bidding test", 110);
    auto& field = look::panel(panel, "inputHash", {760, 120});
    // The three rows lie 150 apart (260, 110, -40) and are 120 high, which leaves a gap of 30.
    field.localPosition = {0, -40, 0};
    kit.inputHash = &field.add<engine::InputField>();
    kit.inputHash->textComponent = &look::label(field, "Text", "", kRowText, look::palette::ink);
    kit.inputHash->placeholder =
        &look::label(field, "Placeholder", "Test device hash", kRowText, look::palette::inkSoft);
    kit.btnCommit = &look::pillButton(panel, "btnCommit", "Save", look::ButtonStyle::Go, {360, 150});
    kit.btnCommit->node().localPosition = {-200, -300, 0};
    kit.btnClear =
        &look::pillButton(panel, "btnClear", "Reset consent", look::ButtonStyle::Second, {360, 150});
    kit.btnClear->node().localPosition = {200, -300, 0};
    kit.Wire();
    return kit;
}

ShowFPS& ShowFPS::Build(engine::Node& parent) {
    auto& node = parent.addChild("ShowFPS");
    // Anchors and pivot share the parent's top left corner, so the offset set below counts from
    // there.
    node.rect.anchorMin = node.rect.anchorMax = node.rect.pivot = {0, 1};
    node.rect.sizeDelta = {360, 80};
    // Below the corner button every screen has there.
    node.rect.anchoredPosition = {30, -200};
    auto& fps = node.add<ShowFPS>();
    fps.label = &look::label(node, "Label", "FPS:", 44, look::palette::white, engine::HAlign::Left);
    return fps;
}
