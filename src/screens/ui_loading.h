#pragma once

#include "engine/routine/routine.h"
#include "foundation/ui_dialog.h"

namespace engine {
class Image;
class Node;
} // namespace engine

// The start-up loading screen: its bar follows the controller's progress one percent a frame, and when
// it is full the screen closes and hands the app over to the guided level or to home.
class UIloading : public VelmorGame::UIDialog {
public:
    static constexpr int kFull = 100;
    static constexpr float kStep = 0.01f;
    static constexpr int kGuideTopIndex = 3; // under the guided level's overlays

    void Loading();
    bool IsEnd() const { return isEnd; }
    const Callback& getLoadingCompleteCallback() const { return mLoadingCompleteCallback; }
    void setLoadingCompleteCallback(Callback cb) { mLoadingCompleteCallback = std::move(cb); }

    int mProgress = 0;
    Callback mLoadingCompleteCallback;
    engine::Image* bar = nullptr;
    bool isEnd = false;

    void AfterClose() override;

    // Builds the screen under `root` (named "UIloading") and wires its fields.
    static UIloading& build(engine::Node& root);

private:
    static engine::Routine progress(engine::NodeHandle self);
    void handOver();
};
