/*
 * Runs the star rating prompt, from deciding whether to ask to reporting the stars left lit. A
 * pressed star goes through Star to StarMark, which waits briefly, tells RateController and
 * closes; AfterClose then counts the lit images. The flag marking_ makes the first star the one
 * that counts and closing_ lets the closing motion start once, and BeforeShow resets both for the
 * next showing.
 */
#include "services/ads/ui_rate.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "look/dialog_timelines.h"
#include "screens/ui_top.h"
#include "services/ads/rate_controller.h"
#include "services/analytics/ta_event.h"

#include <algorithm>

namespace VelmorSDK {

void UITipRate::Init() {
    // A wrong count leaves init false, so BeforeShow tries again at the next showing.
    if (mStars.size() != kStars) return;
    using Handler = void (UITipRate::*)(bool);
    static constexpr std::array<Handler, kStars> kHandlers{&UITipRate::StarOne, &UITipRate::StarTow,
                                                           &UITipRate::StarThree, &UITipRate::StarFour,
                                                           &UITipRate::StarFive};
    // These handlers join the toggles after Light, which the layout connects at build time. Light
    // has to see a press first: once StarMark has set marking_, Light ignores it and the star
    // would stay unlit.
    for (std::size_t k = 0; k < kStars; ++k)
        mStars[k]->onValueChanged.connect([this, handler = kHandlers[k]](bool on) { (this->*handler)(on); });
    init = true;
}

void UITipRate::BeforeShow() {
    if (!init) Init();
    marking_ = false;
    // Cleared without notifying, so resetting the stars does not run their handlers.
    for (engine::Toggle* star : mStars)
        star->setIsOnWithoutNotify(false);
}

void UITipRate::BeforeClose() {
    RateController::Instance()->SetIsRated(true);
}

void UITipRate::OnCloseClick() {
    CloseInMotion();
}

void UITipRate::Star(bool on, int num) {
    // A toggle also reports being switched off, which is not a rating.
    if (on) StarMark(num);
}

void UITipRate::StarMark(int num) {
    if (marking_) return;
    marking_ = true;
    node().scene().timers().after(node(), kMarkSeconds, [this, num] {
        RateController::Instance()->Rate(num);
        CloseInMotion();
    });
}

void UIRate::Ask() {
    UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIRate) return;
    GameUser& user = GameUser::Instance();
    // The pace is always asked first, so that every victory counts.
    if (RateController::Instance()->IsShowRate() || user.canRate) {
        control->uIRate->Show();
        user.canRate = false;
    }
}

void UIRate::start() {
    if (btnclose) btnclose->onClick.connect([this] { OnCloseClick(); });
}

void UIRate::BeforeShow() {
    GameUser& user = GameUser::Instance();
    if (user.firstShowInterstitialAd) {
        user.firstShowInterstitialAd = false;
        if (UIControl::selfInstance && UIControl::selfInstance->uITop)
            UIControl::selfInstance->uITop->isAdsGuideShow = true;
        if (user.firShowNewGiftHandBool) user.firstShowNewGiftHand = user.levelProcress + 1;
    }
    closing_ = false;
    // This must precede Light(0): after an earlier rating marking_ is still true, and Light would
    // leave the old stars lit.
    UITipRate::BeforeShow();
    Light(0);
}

void UIRate::AfterShow() {
    if (anim) anim->play("Open");
}

void UIRate::Light(int count) {
    if (marking()) return;
    // Light(3) turns on images 0, 1 and 2 and turns off 3 and 4.
    for (std::size_t k = 0; k < starImages.size(); ++k)
        starImages[k]->setActive(static_cast<int>(k) < count);
}

void UIRate::CloseInMotion() {
    if (closing_) return;
    closing_ = true;
    if (!anim) {
        Close();
        return;
    }
    anim->play("Close");
    // Close waits until the closing motion has had its time; without an animator it is called at
    // once above.
    node().scene().timers().after(node(), look::kCloseSeconds, [this] { Close(); });
}

void UIRate::AfterClose() {
    // Closing without a choice counts 0, since BeforeShow put the stars out.
    const auto lit = std::count_if(starImages.begin(), starImages.end(),
                                   [](const engine::Node* star) { return star->activeSelf(); });
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "rate_stars",
                                       static_cast<long long>(lit));
    // Four or five lit stars send the good-rate event; three do not.
    if (lit > 3) GameUser::Instance().SendAppsflyerGoodRate();
}

} // namespace VelmorSDK
