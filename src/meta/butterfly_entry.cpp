/*
 * Shows the state of the butterfly event on a small widget around a button and opens the event
 * when pressed. Every figure is read from the shared GameUser, while the widget itself keeps just
 * the pupa count it last displayed, to tell a growing bar from a completed one. Build creates the
 * pieces; afterwards refresh or homeRefresh sets the texts, and fillAmountAni moves the bar to a
 * new count. The pieces are checked for null before use, so a widget with some of them absent
 * still works.
 */
#include "meta/butterfly_entry.h"

#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/butterfly/tree_base.h"
#include "meta/ui_butterfly.h"
#include "screens/ui_tips.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kBar{130, 20};

GameUser& user() {
    return GameUser::Instance();
}

} // namespace

// Part minutes are dropped and a past end counts as zero. For example, 93,900,000 ms is 1565
// minutes, shown as "26 h 5 m".
std::string Butterfly::timeLeft(const platform::DateTime& end, const platform::DateTime& now) {
    const auto minutes = std::max<std::int64_t>(0, (end - now).totalMillis() / 60000);
    return fmt::format("{} h {} m", minutes / 60, minutes % 60);
}

void Butterfly::showTips() {
    auto* control = UIControl::selfInstance;
    if (!control || !control->uITips) return;
    control->uITips->Show(true);
    control->uITips->Init(UITips::Butterflies);
}

// The cast keeps the fraction: 5 pupae of 20 give 0.25, where whole numbers would give 0.
float Butterfly::collectedShare() const {
    return static_cast<float>(user().InActivityCollectPupa) / kPupaePerButterfly;
}

void Butterfly::setFill(float fill) {
    if (fiilAmoutBkg) fiilAmoutBkg->fillAmount = fill;
}

void Butterfly::showTimeAndBadge() {
    auto& u = user();
    if (timeText) timeText->setText(timeLeft(u.activityEndTime, platform::Clock::current().now()));
    if (Tips) Tips->setActive(u.ActivityCollectButterfly > 0);
    if (TipText) TipText->setText(std::to_string(u.ActivityCollectButterfly));
}

// Takes the bar from the saved count just once, on the first call. Later calls update the texts
// and leave the bar to fillAmountAni, so the old fill is still there to animate from.
void Butterfly::refresh() {
    showTimeAndBadge();
    if (fiilAmoutBkg && fiilAmoutBkg->fillAmount == 0) setFill(kLeastFill);
    if (!firstSync) return;
    firstSync = false;
    tempCollectPupa = user().InActivityCollectPupa;
    setFill(collectedShare());
}

// Sets the bar on each call, without animation, and leaves tempCollectPupa and firstSync alone.
void Butterfly::homeRefresh() {
    showTimeAndBadge();
    const float share = collectedShare();
    setFill(share == 0 ? kLeastFill : share);
}

// A count above the last one shown means the same bar grew: from 5 to 9, it moves to 0.45.
// Otherwise the bar was completed in between: from 18 to 3, it fills to 1, drops to 0 and rises to
// 0.15. An unchanged count takes this second path too.
void Butterfly::fillAmountAni() {
    if (!fiilAmoutBkg) return;
    const int collected = user().InActivityCollectPupa;
    const float share = collectedShare();
    auto self = node().handle();
    auto tweenFill = [this](float from, float to, float seconds) -> engine::Tween& {
        return engine::tween::value(node(), from, to, seconds, [this](float f) { setFill(f); });
    };
    if (tempCollectPupa < collected) {
        tweenFill(fiilAmoutBkg->fillAmount, share, kFillSeconds).onComplete([this, self] {
            if (self) refresh();
        });
    } else {
        // A bar was completed: it fills up, then starts again from empty.
        tweenFill(fiilAmoutBkg->fillAmount, 1, kFillSeconds).onComplete([this, self, tweenFill, share] {
            if (!self) return;
            setFill(0);
            tweenFill(0, share, kRestartSeconds).onComplete([this, self] {
                if (!self) return;
                refresh();
                auto& u = user();
                if (!u.firstGuideToButterUI) return;
                // Cleared before the tips open, so they are shown for the first completed bar and
                // not again.
                u.firstGuideToButterUI = false;
                showTips();
            });
        });
    }
    // Stored at once rather than when the tween ends, so another call during the animation
    // compares with the newest count.
    tempCollectPupa = collected;
}

void Butterfly::ShowParticale() {
    if (tipsParticale) tipsParticale->setActive(true);
}

void Butterfly::HiddenPartical() {
    if (tipsParticale) tipsParticale->setActive(false);
}

// The badge goes away on any press, even if the event screen isn't there to open.
void Butterfly::butterflyClick() {
    if (Tips) Tips->setActive(false);
    VelmorGame::playClick();
    auto* control = UIControl::selfInstance;
    if (!control || !control->uIButterfly) return;
    UIButterfly::OpenPlace(user().butterActicity);
    // The victory card's widget opens the event over the board, whose particles would show through.
    if (UIGame* board = control->uIGame; board && board->victoryButterflyWidget() == this)
        board->readyToButterflyShow();
}

namespace {

// A soft gold ring that breathes behind the button while something is new.
Node& highlight(Node& holder, float size) {
    // The ring is larger than the button so that its edge shows around it: for a button of 100 it
    // is 135, pulsing between about 115 and 142.
    Node& glow = look::place(holder, "tipsParticale", {size * 1.35f, size * 1.35f});
    auto& ring = glow.add<engine::Shape>();
    ring.circle = true;
    ring.color = engine::Color::rgb(0xffc933, 0.35f);
    ring.raycastTarget = false;
    auto& pulse = glow.add<engine::Animator>();
    auto clip = std::make_shared<engine::Clip>("pulse", 1.4f, true);
    clip->scale("", {{0, {0.85f, 0.85f, 1}}, {0.7f, {1.05f, 1.05f, 1}}, {1.4f, {0.85f, 0.85f, 1}}},
                engine::Interp::Smooth);
    pulse.addState("pulse", clip);
    glow.setActive(false);
    return glow;
}

} // namespace

Butterfly& Butterfly::Build(Node& holder, engine::Button& button) {
    auto& widget = holder.add<Butterfly>();
    const float size = button.node().rect.sizeDelta.x;
    widget.btnButterfly = &button;
    widget.tipsParticale = &highlight(holder, size);
    widget.tipsParticale->setSiblingIndex(0); // behind the button

    // The bar's height sets the offsets below the holder: -20 / 2 - 8 = -18 for the bar and -20 -
    // 40 = -60 for the time.
    Node& bar = look::place(holder, "bar", kBar, {0.5f, 0}, {0, -kBar.y / 2 - 8});
    auto& well = bar.add<engine::Shape>();
    well.color = palette::glass;
    well.radii = engine::CornerRadii::all(kBar.y / 2);
    well.raycastTarget = false;
    Node& fill = look::fill(bar, "fiilAmoutBkg");
    fill.rect.sizeDelta = {-6, -6};
    auto& image = fill.add<engine::Image>();
    image.type = engine::ImageType::Filled;
    image.color = palette::gold;
    image.raycastTarget = false;
    widget.fiilAmoutBkg = &image;

    Node& time = look::place(holder, "timeText", {220, 44}, {0.5f, 0}, {0, -kBar.y - 40});
    widget.timeText = &look::label(time, "label", "", look::type::small * 0.85f, palette::white);

    widget.Tips = &look::badge(button.node(), "Tips", "1");
    // Relies on the badge having a child named "count" that carries a Text.
    widget.TipText = widget.Tips->find("count")->get<engine::Text>();
    widget.Tips->setActive(false);
    // The handler keeps a reference to the widget, so the widget must last as long as the button
    // can be clicked.
    button.onClick.connect([&widget] { widget.butterflyClick(); });
    return widget;
}
