/*
 * Runs a dialog's opening and closing as a state machine that lateUpdate advances while the node
 * is active. Show enters at READY and Close at WILL_CLOSE; both paths go through a start, an
 * optional playing and a complete state, and end in IDLE. The hooks run at fixed points along the
 * way.
 */
#include "foundation/ui_dialog.h"

#include "foundation/ui_dialog_animator.h"

namespace VelmorGame {

void UIDialog::awake() {
    isPlayAnim = true;
}

void UIDialog::Show(bool playAnim) {
    // Only playPhase enables the animator again, so a dialog shown without animation keeps it
    // disabled.
    if (anim) dialog_anim::enable(*anim, false);
    isPlayAnim = playAnim;
    request(ReadyState::READY);
}

void UIDialog::Close(bool playAnim) {
    // A second press while the close plays would start it, and its hooks, over again.
    if (state_ >= ReadyState::WILL_CLOSE && state_ <= ReadyState::CLOSE_ANIM_COMPLETE) return;
    if (anim) dialog_anim::enable(*anim, false);
    isPlayAnim = playAnim;
    request(ReadyState::WILL_CLOSE);
}

void UIDialog::PlayAnim(std::string_view st) {
    if (anim) dialog_anim::play(*anim, st);
}

void UIDialog::SetAnimTrigger(std::string_view tg) {
    if (anim) dialog_anim::trigger(*anim, tg);
}

void UIDialog::lateUpdate(float) {
    if (node().activeSelf() && state_ != ReadyState::IDLE) UpdateState();
}

// Without an animator, or with isPlayAnim off, the playing state is skipped and the phase counts
// as complete at once.
void UIDialog::playPhase(std::string_view clip, ReadyState playing, ReadyState complete) {
    if (anim && isPlayAnim) {
        dialog_anim::enable(*anim, true);
        dialog_anim::play(*anim, clip);
        ChangeReadyState(playing, false);
    } else {
        ChangeReadyState(complete, true);
    }
}

// The wait also ends when the animator has moved to another state, so an interrupted clip does not
// hold the dialog.
void UIDialog::waitPhase(std::string_view clip, ReadyState complete) {
    if (anim && dialog_anim::playing(*anim, clip)) return;
    ChangeReadyState(complete, true);
}

void UIDialog::UpdateState() {
    switch (state_) {
    case ReadyState::IDLE:
        break;
    case ReadyState::READY:
        // The node is activated before the hook, so runBeforeShow works on an active node.
        node().setActive(true);
        runBeforeShow();
        ChangeReadyState(ReadyState::OPEN_ANIM_START, false);
        break;
    case ReadyState::OPEN_ANIM_START:
        playPhase(OPEN_ANIM_NAME, ReadyState::OPEN_ANIM_PLAYING, ReadyState::OPEN_ANIM_COMPLETE);
        break;
    case ReadyState::OPEN_ANIM_PLAYING:
        waitPhase(OPEN_ANIM_NAME, ReadyState::OPEN_ANIM_COMPLETE);
        break;
    case ReadyState::OPEN_ANIM_COMPLETE:
        // IDLE is written before the hook, so a Close called from runAfterShow is not overwritten
        // here.
        state_ = ReadyState::IDLE;
        runAfterShow();
        break;
    case ReadyState::WILL_CLOSE:
        runBeforeClose();
        ChangeReadyState(ReadyState::CLOSE_ANIM_START, false);
        break;
    case ReadyState::CLOSE_ANIM_START:
        playPhase(CLOSE_ANIM_NAME, ReadyState::CLOSE_ANIM_PLAYING, ReadyState::CLOSE_ANIM_COMPLETE);
        break;
    case ReadyState::CLOSE_ANIM_PLAYING:
        waitPhase(CLOSE_ANIM_NAME, ReadyState::CLOSE_ANIM_COMPLETE);
        break;
    case ReadyState::CLOSE_ANIM_COMPLETE:
        // The state changes before the hook, so a Show called from runAfterClose is the later
        // request and stands.
        ChangeReadyState(ReadyState::HIDDEN, true);
        runAfterClose();
        break;
    case ReadyState::HIDDEN:
        node().setActive(false);
        ChangeReadyState(ReadyState::IDLE, false);
        break;
    }
}

} // namespace VelmorGame
