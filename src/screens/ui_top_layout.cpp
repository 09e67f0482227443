/*
 * Builds the top bar's nodes and animators and hands their pointers to UITop. Everything visible
 * hangs under a "bar" node that slides as a whole, while the root stays put and carries the main
 * animator. The bee counter has an animator of its own, so its clips can run beside the bar's.
 * Clips find nodes by name path and UITop starts them by trigger name, so a renamed node or state
 * has to change in both places.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_top.h"

namespace {

using engine::Clip;
using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr float kMargin = 40;
constexpr float kPlusSize = 76;
// Serves as the bar's resting offset in build and as the far end of the show and close clips; the
// three must agree or the bar would jump when a clip starts.
constexpr float kSlide = 260; // how far the bar hides above the top edge
constexpr int kFlyingBees = 3;

void buildCoins(UITop& top, Node& bar) {
    // Starts at the width for three characters. The plate stands 78 in from the right: the margin
    // of 40 plus 38, half of the plus button that sits on its right edge.
    Node& plate = kit::place(bar, "CoinBar", {UITop::plateWidth(3), UITop::kPlateHeight}, {1, 1},
                             {-kMargin - kPlusSize / 2, -kMargin - 10});
    kit::glassPlate(plate, UITop::kPlateHeight / 2);
    look::coin(plate, "coin", CoinPlate::kCoinSize).rect.anchorMin = {0, 0.5f};
    plate.child("coin")->rect.anchorMax = {0, 0.5f};
    plate.child("coin")->rect.anchoredPosition = {CoinPlate::kCoinCentre, 0};
    Node& digits = kit::fill(plate, "money");
    // Between the coin's right edge and the plus button's left edge, which both overhang the plate.
    digits.rect.anchoredPosition = {(CoinPlate::kCoinSize - kPlusSize) / 4 + 2, 0};
    // The offset and the shrinkage work together. On the right they come to half the plus button
    // plus 8, which is 38 + 8 = 46; on the left to half the coin plus 12. Changing one without the
    // other moves both edges.
    digits.rect.sizeDelta = {-(CoinPlate::kCoinSize + kPlusSize) / 2 - 20, 0};
    top.moneyText = &look::label(digits, "moneyText", "0", look::type::body, palette::white);
    // Lets a long balance shrink to the small type size before it runs out of room.
    top.moneyText->settings.minSize = look::type::small;

    top.btnShop = &look::roundButton(plate, "btnShop", look::glyph::plus, kPlusSize);
    Node& shop = top.btnShop->node();
    // Tied to the plate's right edge, so the button moves along when the plate changes width.
    shop.rect.anchorMin = shop.rect.anchorMax = {1, 0.5f};
    if (auto* face = shop.get<engine::Shape>()) {
        face->color = palette::go;
        face->outlineColor = palette::white;
    }
    top.ImageShop = &shop;
    top.CoinBar = &plate;
}

void buildBees(UITop& top, Node& bar) {
    Node& bee = kit::place(bar, "Bee", {210, UITop::kPlateHeight}, {0, 1}, {210, -kMargin - 10});
    kit::glassPlate(bee, UITop::kPlateHeight / 2);
    Node& icon = kit::place(bee, "icon", {90, 90}, {0, 0.5f}, {8, 0});
    kit::emoji(icon, "glyph", screens::glyph::bee, 64);
    Node& count = kit::fill(bee, "count");
    count.rect.anchoredPosition = {40, 0};
    // With the offset of 40, this leaves 90 free on the left for the icon and 10 on the right.
    count.rect.sizeDelta = {-100, 0};
    top.BeeText = &look::label(count, "BeeText", "0", look::type::body, palette::white);
    for (int i = 0; i < kFlyingBees; ++i) {
        Node& flying = kit::place(bee, "beeMove" + std::to_string(i), {80, 80});
        kit::emoji(flying, "glyph", screens::glyph::bee, 56);
        // Each flying bee waits asleep and at zero scale, the same state closeBee returns it to.
        flying.localScale = {0, 0, 0};
        flying.setActive(false);
        top.beeMoveObj.push_back(flying.handle());
    }
    // The counter stays invisible until the In clip scales it up.
    bee.localScale = {0, 0, 0};

    auto& anim = bee.add<engine::Animator>();
    kit::addIdle(anim);
    auto in = std::make_shared<Clip>("In", 0.3f);
    // The empty path is the counter itself, whereas Bubble scales just its icon, so a count-down
    // pulse does not resize the whole counter.
    in->scale("", {{0, {0, 0, 1}}, {0.2f, {1.1f, 1.1f, 1}}, {0.3f, {1, 1, 1}}});
    auto out = std::make_shared<Clip>("Out", 0.25f);
    out->scale("", {{0, {1, 1, 1}}, {0.25f, {0, 0, 1}}});
    auto bubble = std::make_shared<Clip>("Bubble", 0.25f);
    bubble->scale("icon", {{0, {1, 1, 1}}, {0.1f, {1.3f, 1.3f, 1}}, {0.25f, {1, 1, 1}}});
    anim.addState("In", in).addState("Out", out).addState("Bubble", bubble);
    for (const char* trigger : {"In", "Out", "Bubble"})
        anim.addTransition({"", trigger, trigger});
    anim.addTransition({"Bubble", "In", "", 1.0f});
    top.BeeAni = &anim;
    top.Bee = &bee;
}

void buildAdsGuide(UITop& top, Node& bar) {
    Node& bubble = kit::place(bar, "adsGuide", {560, 170}, {1, 1}, {-kMargin, -kMargin - 130});
    top.adsGuideCloseBtn = &kit::hintBubble(bubble, "Free coins wait in the shop!", "adsGuideCloseBtn");
    // Kept asleep until CheckAdsGuideShow wakes it.
    bubble.setActive(false);
    top.adsGuide = &bubble;
}

// The show and close clips move the bar, while scroll pulses the coin plate alone, so the bee
// counter keeps still when coins are collected.
void buildTimelines(UITop& top, Node& root) {
    auto& anim = root.add<engine::Animator>();
    kit::addIdle(anim);
    auto show = std::make_shared<Clip>("show", 0.35f);
    show->position("bar", {{0, {0, kSlide, 0}}, {0.35f, {0, 0, 0}}}, engine::Interp::Smooth);
    auto close = std::make_shared<Clip>("close", 0.25f);
    close->position("bar", {{0, {0, 0, 0}}, {0.25f, {0, kSlide, 0}}}, engine::Interp::Smooth);
    auto scroll = std::make_shared<Clip>("scroll", 0.3f);
    scroll->scale("bar/CoinBar", {{0, {1, 1, 1}}, {0.1f, {1.12f, 1.12f, 1}}, {0.3f, {1, 1, 1}}});
    anim.addState("show", show).addState("close", close).addState("scroll", scroll);
    // Each state shares its name with its trigger, and the empty source lets it interrupt
    // whichever state is current.
    for (const char* trigger : {"show", "close", "scroll"})
        anim.addTransition({"", trigger, trigger});
    top.topAni = &anim;
}

} // namespace

UITop& UITop::build(Node& canvas) {
    Node& root = kit::root(canvas, "UITop");
    Node& bar = kit::fill(root, "bar");
    bar.localPosition = {0, kSlide, 0}; // hidden until "show"
    auto& top = root.add<UITop>();
    buildCoins(top, bar);
    buildBees(top, bar);
    buildAdsGuide(top, bar);
    buildTimelines(top, root);
    root.setActive(false); // the loading hand-over shows it
    return top;
}
