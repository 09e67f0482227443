#pragma once

#include "engine/core/node.h"
#include "foundation/dialog_base.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
}

namespace VelmorGame {

// Base of every screen and pop-up: Show and Close run the four hooks around an optional "Open" or
// "Close" animation. Screens push and pop their own names on the controller's stack; the base never does.
class UIDialog : public foundation::DialogBase<foundation::GameDialogState> {
public:
    static constexpr std::string_view OPEN_ANIM_NAME = "Open";
    static constexpr std::string_view CLOSE_ANIM_NAME = "Close";

    void Show(bool playAnim);
    void Close(bool playAnim);
    void PlayAnim(std::string_view st);
    void SetAnimTrigger(std::string_view tg);

    engine::Animator* anim = nullptr;
    bool isPlayAnim = true;

    void awake() override;
    void lateUpdate(float dt) override;

private:
    void UpdateState() override;
    void playPhase(std::string_view clip, ReadyState playing, ReadyState complete);
    void waitPhase(std::string_view clip, ReadyState complete);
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
