#pragma once

#include "foundation/singleton.h"

namespace engine {
class Button;
class Toggle;
class InputField;
class Text;
} // namespace engine

// The ad test switches for developers: read by the SDK start-up at the next start.
class DevToolkit : public Singleton<DevToolkit> {
public:
    // Builds the panel under `parent` (only with the developer option).
    static DevToolkit& Build(engine::Node& parent);

    void awake() override;
    void CommitData();
    void ClearCache();

    engine::Button* btnCommit = nullptr;
    engine::Button* btnClear = nullptr;
    engine::Toggle* tgForTest = nullptr;
    engine::Toggle* tgAdmobBidding = nullptr;
    engine::InputField* inputHash = nullptr;

private:
    void Wire();
    bool wired_ = false;
};

// The frame rate, measured over half-second intervals and shown in a corner.
class ShowFPS : public engine::Component {
public:
    static ShowFPS& Build(engine::Node& parent);

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    engine::Text* label = nullptr;

    void start() override;
    void update(float dt) override;

private:
    double now_ = 0;
};
