#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

#include <string>

namespace engine {

class Text;

// A one-line text entry. A click takes the keyboard focus; typed text is appended up to the character
// limit; Enter or a press elsewhere ends the edit.
class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
public:
    Text* textComponent = nullptr;
    Text* placeholder = nullptr; // shown while the field is empty
    int characterLimit = 0;      // characters, not bytes; 0 for none
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool focused() const { return focused_; }
    void activate();   // takes the focus
    void deactivate(); // ends the edit

    void start() override;
    void update(float dt) override;
    void onDisable() override;
    void onPointerClick(PointerEvent& event) override;
    void onTextInput(std::string_view text) override;
    void onTextKey(int key) override;
    void onFocusLost() override;

private:
    void refresh();
    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0;
};

} // namespace engine
