#pragma once

#include "foundation/sdk/sdk_dialog.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class Button;
class Toggle;
} // namespace engine

namespace VelmorSDK {

// The rating prompt's five stars: any star, and any way of closing, marks the player as rated.
class UITipRate : public UIDialog {
public:
    static constexpr std::size_t kStars = 5;
    static constexpr float kMarkSeconds = 0.05f;

    std::vector<engine::Toggle*> mStars;
    bool init = false;

    // Wires the stars only when there are exactly five.
    void Init();
    void BeforeShow() override;
    void BeforeClose() override;
    void OnCloseClick();
    void StarOne(bool on) { Star(on, 1); }
    void StarTow(bool on) { Star(on, 2); }
    void StarThree(bool on) { Star(on, 3); }
    void StarFour(bool on) { Star(on, 4); }
    void StarFive(bool on) { Star(on, 5); }
    void StarMark(int num);

protected:
    // Closes after the panel's closing motion; a second request while it plays does nothing more.
    virtual void CloseInMotion() { Close(); }
    bool marking() const { return marking_; }

private:
    void Star(bool on, int num);
    bool marking_ = false;
};

// The game's rating prompt, placed once in the scene: the stars light up to the one pressed.
class UIRate : public UITipRate {
public:
    static UIRate& Build(engine::Node& parent);
    // Asked at the victories: shows the prompt on the pace's turn, or once when the profile asks for it.
    static void Ask();

    engine::Button* btnclose = nullptr;
    std::vector<engine::Node*> starImages; // lit stars; the lit ones count at closing
    engine::Animator* anim = nullptr;

    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;
    // Lights the first `count` star images; once a star is chosen the lit ones stay.
    void Light(int count);

protected:
    void CloseInMotion() override;

private:
    bool closing_ = false;
};

} // namespace VelmorSDK
