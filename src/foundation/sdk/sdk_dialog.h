#pragma once

#include "engine/core/node.h"
#include "foundation/dialog_template.h"

#include <functional>
#include <string_view>

namespace VelmorSDK {

// Base of the SDK's own dialogs: the same hooks and callbacks as the game's, without animation, so
// Show and Close complete inside the call.
class UIDialog : public engine::Component {
public:
    enum class ReadyState { IDLE = 0, READY = 1, WILL_CLOSE = 2, HIDDEN = 3 };
    using Callback = std::function<void()>;

    void Show();
    void Close();
    bool GetDialogActiveSelf() const { return node().activeSelf(); }
    ReadyState state() const { return state_; }

    template <class T> static T& Create(engine::Node& parent, std::string_view name = {}) {
        return foundation::createDialog<T>(parent, name);
    }

    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}

    void update(float dt) override;

    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;

protected:
    // For subclasses that move the machine themselves; the next frame steps it.
    void setState(ReadyState st) { state_ = st; }

private:
    void UpdateState();
    void ChangeReadyState(ReadyState st, bool isUpdate);

    ReadyState state_ = ReadyState::IDLE;
};

} // namespace VelmorSDK
