#pragma once

#include "engine/core/node.h"
#include "foundation/dialog_template.h"

#include <functional>
#include <string_view>

namespace foundation {

// What the game's and the SDK's dialog bases share: the four hooks with their callbacks, the steps
// that run them in order, and the state machine's entry points. Each base steps its own states.
template <class State> class DialogBase : public engine::Component {
public:
    using ReadyState = State;
    using Callback = std::function<void()>;

    bool GetDialogActiveSelf() const { return node().activeSelf(); }
    State state() const { return state_; }

    template <class T> static T& Create(engine::Node& parent, std::string_view name = {}) {
        return createDialog<T>(parent, name);
    }

    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}

    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;

protected:
    // A repeated Show or Close while the request is pending does not start it again.
    void request(State st) {
        if (state_ != st) ChangeReadyState(st, true);
    }
    void ChangeReadyState(State st, bool isUpdate) {
        state_ = st;
        if (isUpdate) UpdateState();
    }
    virtual void UpdateState() = 0;

    void runBeforeShow() {
        runCallback(beforeShowCallback);
        BeforeShow();
    }
    void runAfterShow() {
        AfterShow();
        runCallback(afterShowCallback);
    }
    void runBeforeClose() {
        runCallback(beforeCloseCallback);
        BeforeClose();
    }
    void runAfterClose() {
        AfterClose();
        runCallback(afterCloseCallback);
    }

    State state_ = State::IDLE;
};

// The game dialog's states: open and close each have an animation phase.
enum class GameDialogState {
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

// The SDK dialog's states: no animation, so Show and Close finish inside the call.
enum class SdkDialogState { IDLE = 0, READY = 1, WILL_CLOSE = 2, HIDDEN = 3 };

} // namespace foundation
