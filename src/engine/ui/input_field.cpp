/*
 * Keeps the typed text, the focus and a blinking caret, and mirrors them into the text and
 * placeholder nodes. Typing and Backspace both go through setText, which applies the limit and
 * signals changes; the ways of ending an edit meet in onFocusLost. refresh rebuilds what is shown
 * from the stored state.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/render/text_layout.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr float caretPeriod = 1.0f;

size_t characters(std::string_view s) {
    return decodeUtf8(s).size();
}

// The byte length of the first `count` characters.
size_t prefixBytes(std::string_view s, size_t count) {
    // Steps over a lead byte and its continuation bytes (10xxxxxx) together, so a cut never splits
    // a character: in "aé" one character is 1 byte and two are 3.
    size_t i = 0;
    while (i < s.size() && count > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80)
            ++i;
        --count;
    }
    return i;
}

void popCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xc0) == 0x80)
        s.pop_back();
    if (!s.empty()) s.pop_back();
}

} // namespace

void InputField::setText(std::string text) {
    if (characterLimit > 0 && characters(text) > static_cast<size_t>(characterLimit)) {
        text.resize(prefixBytes(text, static_cast<size_t>(characterLimit)));
    }
    // Compared after the cut, so typing into a full field signals nothing.
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
    onValueChanged(text_);
}

void InputField::start() {
    // What the player types is shown as typed, tags and all.
    if (textComponent) textComponent->settings.richText = false;
    refresh();
}

void InputField::activate() {
    if (!isInteractable()) return;
    if (Input* input = Input::current()) input->focus(this);
    focused_ = true;
    // Restarts the blink in its visible half, so the caret shows at once.
    caretClock_ = 0;
    refresh();
}

void InputField::deactivate() {
    if (!focused_) return;
    if (Input* input = Input::current(); input && input->focused() == this) {
        input->focus(nullptr); // calls onFocusLost
        return;
    }
    onFocusLost();
}

void InputField::onFocusLost() {
    // Lets onEndEdit fire once per edit, however many paths lead here.
    if (!focused_) return;
    focused_ = false;
    refresh();
    onEndEdit(text_);
}

void InputField::onDisable() {
    deactivate();
}

void InputField::onPointerClick(PointerEvent&) {
    activate();
}

void InputField::onTextInput(std::string_view typed) {
    if (!focused_) return;
    // Control characters never belong in a one-line field.
    std::string clean;
    for (char c : typed) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // get dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean.push_back(c);
    }
    setText(text_ + clean);
}

void InputField::onTextKey(int key) {
    if (!focused_) return;
    switch (static_cast<InputKey>(key)) {
    case InputKey::Backspace: {
        std::string shorter = text_;
        popCharacter(shorter);
        setText(shorter);
        break;
    }
    case InputKey::Enter:
        deactivate();
        break;
    default:
        break;
    }
}

void InputField::update(float dt) {
    if (!focused_) return;
    float before = caretClock_;
    caretClock_ = std::fmod(caretClock_ + dt, caretPeriod);
    // Refreshes only when the clock crosses into the other half, as from 0.45 to 0.55 or in the
    // wrap from 0.95 to 0.05.
    if ((before < caretPeriod / 2) != (caretClock_ < caretPeriod / 2)) refresh();
}

void InputField::refresh() {
    bool caret = focused_ && caretClock_ < caretPeriod / 2;
    // The caret is added to the shown text only and never enters text_.
    if (textComponent) textComponent->setText(text_ + (caret ? "|" : ""));
    if (placeholder) placeholder->node().setActive(text_.empty() && !focused_);
}

} // namespace engine
