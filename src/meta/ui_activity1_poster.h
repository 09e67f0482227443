#pragma once

#include "meta/dialog_frame.h"
#include "platform/clock.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The event's poster, shown once from home while a run has collected nothing yet.
class UIActivity1_Poster : public StackedDialog {
public:
    UIActivity1_Poster() : StackedDialog("uIActivity1_Poster") {}
    static UIActivity1_Poster& Build(engine::Node& parent);

    void BeforeShow() override;
    void AfterClose() override;
    void update(float dt) override;
    void btnStarClick();
    void btnBackClick();
    // After the poster has closed: play, when the player chose to.
    void isShowGame();

    engine::Button *btnSatr = nullptr, *btnBack = nullptr;
    engine::Text* timeText = nullptr;
    bool isshow = false;
    platform::DateTime EndDay{};
};
