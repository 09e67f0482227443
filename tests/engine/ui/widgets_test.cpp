/*
 * Exercises toggles, a slider and an input field through the same input system a user's taps and
 * keys would take. Handlers append to local counters or vectors, so the tests can check how often
 * a change was reported as well as the final state. Several expectations build on the steps before
 * them, so the order within a test matters.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class WidgetsTest : public UiFixture {
protected:
    // Canvas units to screen pixels, which drag() expects.
    float px(float units) const { return units * canvas->scale(); }
};

} // namespace

TEST_F(WidgetsTest, TogglesOfAGroupTakeTurnsAndTheLastOneStaysOn) {
    auto& group = scene.create("pages", &canvas->node()).add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Node& n = box(canvas->node(), "page" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200});
        auto& t = n.add<Toggle>();
        t.mark = &scene.create("marker", &n);
        // Joined before the handler is connected, so only later changes are counted.
        t.setGroup(&group);
        t.onValueChanged.connect([&changes, i](bool) { ++changes[i]; });
        toggles.push_back(&t);
    }
    frame();
    tap(centre(toggles[0]->node()));
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->mark->activeSelf());
    tap(centre(toggles[2]->node()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[0]->mark->activeSelf());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group.activeToggle(), toggles[2]);
    tap(centre(toggles[2]->node())); // the one that is on cannot switch the group off
    EXPECT_TRUE(toggles[2]->isOn());
    // The first toggle went on and was then switched off by the group, making two; the third went
    // on once, and the refused tap reported nothing.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    group.allowSwitchOff = true;
    tap(centre(toggles[2]->node()));
    EXPECT_FALSE(group.anyOn());
    // A toggle destroyed leaves the group without a dangling member.
    toggles[1]->node().destroy();
    frame();
    // The destroyed toggle's pointer is still in the vector, so only the other two entries may be
    // used from here on.
    toggles[0]->setIsOn(true);
    EXPECT_EQ(group.activeToggle(), toggles[0]);
}

TEST_F(WidgetsTest, SliderValueFiresItsHandlerAndFollowsThePointer) {
    Node& n = box(canvas->node(), "volume", {0, 0}, {1000, 80});
    auto& slider = n.add<Slider>();
    slider.fill = &scene.create("fill", &n);
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.connect([&](float v) { heard.push_back(v); });
    slider.setValue(4);
    slider.setValue(4);  // unchanged: no second call
    slider.setValue(25); // clamped
    slider.setValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    // (1 - 0) / (10 - 0) = 0.1: the silent setter skips the handler but still moves the fill.
    EXPECT_FLOAT_EQ(slider.fill->rect.anchorMax.x, 0.1f);

    slider.wholeNumbers = true;
    glm::vec2 left = canvas->toScreen(n, {-500, 0});
    // The slider is 1000 units wide for a range of 10, so the drag runs from 2.5 to 7.4.
    drag(left + glm::vec2{px(250), 0}, left + glm::vec2{px(740), 0}, 5);
    EXPECT_FLOAT_EQ(slider.value(), 7); // 7.4 rounded
    EXPECT_FLOAT_EQ(heard.front(), 4);
    EXPECT_FLOAT_EQ(heard.back(), 7);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextUpToItsLimitAndEndsTheEdit) {
    Node& n = box(canvas->node(), "nameField", {0, 0}, {800, 120});
    auto& field = n.add<InputField>();
    Node& label = scene.create("text", &n);
    label.rect.stretch();
    field.textComponent = &label.add<Text>();
    Node& hint = scene.create("placeholder", &n);
    field.placeholder = &hint.add<Text>();
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.connect([&](const std::string& t) { ended.push_back(t); });
    frame();
    EXPECT_TRUE(hint.activeSelf());

    input.text("ignored"); // nothing is focused yet
    tap(centre(n));
    EXPECT_TRUE(field.focused());
    input.text("Zo\xc3\xab");
    // The control character is dropped and the limit of five cuts the rest after "wi". The escape
    // ends at the w; a letter from a to f there would be read as part of it.
    input.text("\x01wings");
    frame();
    EXPECT_EQ(field.text(), "Zo\xc3\xabwi"); // five characters, six bytes
    input.key(InputKey::Backspace);
    input.key(InputKey::Backspace);
    // Three presses remove four bytes: i, w and the two-byte character as a whole.
    input.key(InputKey::Backspace);
    frame();
    EXPECT_EQ(field.text(), "Zo");
    input.key(InputKey::Enter);
    frame();
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended, std::vector<std::string>{"Zo"});
    EXPECT_EQ(field.textComponent->text(), "Zo");

    // A press elsewhere ends the edit too.
    tap(centre(n));
    // In screen pixels, near a corner and well away from the centred field. The edit is reported
    // again although the text did not change.
    tap({5, 5});
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended.size(), 2u);
}
