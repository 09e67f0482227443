#pragma once

#include "engine/core/node.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
namespace platform {
class DateTime;
}

// The way into the butterfly event from home and the board: time left, a badge of butterflies waiting
// to hatch and the bar of pupae.
class Butterfly : public engine::Component {
public:
    static constexpr int kPupaePerButterfly = 20;
    static constexpr float kLeastFill = 0.04f; // an empty bar still shows a sliver
    static constexpr float kFillSeconds = 0.42f;
    static constexpr float kRestartSeconds = 0.1f;

    // Adds the widget's pieces over `button`, the round button that opens the screen.
    static Butterfly& Build(engine::Node& holder, engine::Button& button);

    void butterflyClick();
    void refresh();
    void homeRefresh();
    void fillAmountAni();
    void ShowParticale();
    void HiddenPartical();

    // "5 h 12 m" of what is left until `end`, hours counting whole days; nothing left shows zeros.
    static std::string timeLeft(const platform::DateTime& end, const platform::DateTime& now);

    engine::Text* timeText = nullptr;
    engine::Button* btnButterfly = nullptr;
    engine::Node* Tips = nullptr;
    engine::Text* TipText = nullptr;
    engine::Image* fiilAmoutBkg = nullptr;
    engine::Node* tipsParticale = nullptr;
    int tempCollectPupa = 0;
    bool firstSync = true;

private:
    void showTimeAndBadge();
    // The first completed bar explains the event.
    void showTips();
    void setFill(float fill);
    float collectedShare() const;
};
