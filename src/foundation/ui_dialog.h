#pragma once

#include "engine/core/node.h"
#include "foundation/dialog_template.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
}

namespace VelmorGame {

// Base of every screen and pop-up: Show and Close run the four hooks around an optional "Open" or
// "Close" animation. Screens push and pop their own names on the controller's stack; the base never does.
class UIDialog : public engine::Component {
public:
    enum class ReadyState {
        IDLE = 0,
        READY = 1,
        OPEN_ANIM_START = 2,
        OPEN_ANIM_PLAYING = 3,
        OPEN_ANIM_COMPLETE = 4,
        WILL_CLOSE = 5,
        CLOSE_ANIM_START = 6,
        CLOSE_ANIM_PLAYING = 7,
        CLOSE_ANIM_COMPLETE = 8,
        HIDDEN = 9,
    };
    using Callback = std::function<void()>;

    static constexpr std::string_view OPEN_ANIM_NAME = "Open";
    static constexpr std::string_view CLOSE_ANIM_NAME = "Close";

    void Show(bool playAnim);
    void Close(bool playAnim);
    bool GetDialogActiveSelf() const;
    void PlayAnim(std::string_view st);
    void SetAnimTrigger(std::string_view tg);
    ReadyState state() const { return state_; }

    template <class T> static T& Create(engine::Node& parent, std::string_view name = {}) {
        return foundation::createDialog<T>(parent, name);
    }

    engine::Animator* anim = nullptr;
    bool isPlayAnim = true;
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;

    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}

    void awake() override;
    void lateUpdate(float dt) override;

private:
    void UpdateState();
    void ChangeReadyState(ReadyState st, bool isUpdate);
    void playPhase(std::string_view clip, ReadyState playing, ReadyState complete);
    void waitPhase(std::string_view clip, ReadyState complete);

    ReadyState state_ = ReadyState::IDLE;
};

// A ready-made dialog that the back key closes and that announces itself on the game bus.
class UIFloatDialog : public UIDialog {
public:
    bool escape = true;
    void update(float dt) override;
    void BeforeShow() override;
    void AfterClose() override;
};

} // namespace VelmorGame
