/*
 * Builds the daily gift dialog's nodes and the clips that animate them. Boxes, reward and collect
 * button sit side by side under one gifts node, and the animator on that node switches between
 * them. The dialog's own code only fires triggers, so the trigger names, clip names and node paths
 * used here have to agree with each other and with that code. Clicks and the sound event are
 * routed back into the dialog's methods.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/game_music.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/gift_layout.h"
#include "meta/shop_art.h"
#include "meta/ui_daily_rewards.h"
#include "screens/flight_pieces.h"

#include <array>
#include <memory>

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1000, 1120};
constexpr float kBox = 250;
constexpr float kBoxGap = 300;
// Shared by the rays and the icon, so that the picture stays in the middle of its rays.
constexpr glm::vec2 kRewardAt{0, 150};
constexpr std::array<int, 3> kBoxColours{-1, 1, 0}; // pink, violet, green

// The three reward pictures: hints, hammers, coins.
Node& rewardPicture(Node& parent, int type) {
    // The order follows the Reward values, hints 0, hammers 1 and coins 2, because the type is
    // used directly as the index. Each picture takes its parent's size.
    constexpr std::array<const char*, 3> kNames{"hints", "hammers", "coins"};
    Node& pic = look::place(parent, kNames[static_cast<std::size_t>(type)], parent.rect.sizeDelta);
    if (type == UIDailyRewards::Coins) {
        shop_art::drawPicture(pic, 8);
        return pic;
    }
    auto& disc = look::fill(pic, "disc").add<engine::Shape>();
    disc.circle = true;
    disc.color = type == UIDailyRewards::Hints ? engine::Color::rgb(0xfff0b3) : engine::Color::rgb(0xe6e1ff);
    disc.color2 = type == UIDailyRewards::Hints ? palette::gold : engine::Color::rgb(0xb9aef5);
    disc.gradient = engine::Gradient::Vertical;
    disc.shadowColor = palette::shadow;
    // The disc is decoration and must not catch taps.
    disc.raycastTarget = false;
    const char32_t glyph = type == UIDailyRewards::Hints ? look::glyph::bulb : look::glyph::hammer;
    look::icon(pic, "glyph", glyph, 190, type == UIDailyRewards::Hints ? palette::goldLip : palette::second);
    return pic;
}

// Idle: three boxes to pick from. GiftN: box N swells and shakes, then the reward takes its place.
void addClips(engine::Animator& animator, UIDailyRewards& d) {
    // Idle undoes what a gift clip leaves behind: the hidden boxes, the visible reward and button,
    // and the picked box's scale and turn. Without these keys a dialog shown a second time would
    // start from the end of the last opening.
    auto idle = std::make_shared<engine::Clip>("Idle", 0.01f);
    idle->active("boxes", {{0, true}}).active("reward", {{0, false}}).active("btnGiftReward", {{0, false}});
    idle->scale("reward", {{0, {1, 1, 1}}});
    for (int i = 0; i < UIDailyRewards::kBoxes; ++i)
        idle->scale("boxes/box" + std::to_string(i), {{0, {1, 1, 1}}})
            .euler("boxes/box" + std::to_string(i), {{0, {0, 0, 0}}});
    animator.addState("Idle", idle);
    animator.addTransition({"", "Idle", "Idle"});
    for (int i = 0; i < UIDailyRewards::kBoxes; ++i) {
        // Clip names count from 1 and box nodes from 0, so Gift2 moves boxes/box1. These names
        // must equal the entries of kOpenings, which the dialog uses as triggers.
        const std::string name = "Gift" + std::to_string(i + 1);
        const std::string box = "boxes/box" + std::to_string(i);
        auto clip = std::make_shared<engine::Clip>(name, 1.0f);
        // The picked box reaches 1.35 times its size at 0.35 s while it shakes by up to 8 degrees,
        // and comes to rest at 0.4 s.
        clip->scale(box, {{0, {1, 1, 1}}, {0.35f, {1.35f, 1.35f, 1}}}, engine::Interp::Smooth);
        clip->euler(
            box,
            {{0, {0, 0, 0}}, {0.1f, {0, 0, 8}}, {0.2f, {0, 0, -8}}, {0.3f, {0, 0, 6}}, {0.4f, {0, 0, 0}}});
        // The sound falls at the end of the shake, just before the swap at 0.45 s.
        clip->event(0.4f, "GiftBoxOpenSoundEvent");
        // The whole boxes node is hidden, so the two boxes not picked and the texts go with it, in
        // the same instant the reward appears.
        clip->active("boxes", {{0, true}, {0.45f, false}});
        clip->active("reward", {{0, false}, {0.45f, true}});
        // The reward starts at 0.3 of its size, overshoots to 1.08 and settles at 1, which gives
        // the pop.
        clip->scale("reward", {{0.45f, {0.3f, 0.3f, 1}}, {0.75f, {1.08f, 1.08f, 1}}, {0.85f, {1, 1, 1}}},
                    engine::Interp::Smooth);
        // openBox has already set canCollect by now, so it is this hidden button that holds back
        // collecting until the reward has been seen for about a third of a second.
        clip->active("btnGiftReward", {{0, false}, {0.8f, true}});
        clip->scale("btnGiftReward", {{0.8f, {0.6f, 0.6f, 1}}, {1.0f, {1, 1, 1}}}, engine::Interp::Smooth);
        animator.addState(name, clip);
        animator.addTransition({"", name, name});
    }
    // The callback keeps a reference to the dialog, so the dialog must live as long as the
    // animator; both sit in the tree under the same root.
    animator.on("GiftBoxOpenSoundEvent", [&d] { d.GiftBoxOpenSoundEvent(); });
}

} // namespace

UIDailyRewards& UIDailyRewards::Build(Node& parent) {
    Node& root = gift_layout::frame(parent, "UIDailyRewards", "DAILY GIFT", kPanel);
    Node& panel = gift_layout::panelOf(root);
    auto& d = root.add<UIDailyRewards>();
    d.btnClose = &look::closeButton(panel);
    // Closing is allowed at any stage. An opened box that was not collected stays in the save data
    // for the next showing.
    d.btnClose->onClick.connect([&d] {
        VelmorGame::playClick();
        d.Close(true);
    });
    Node& gifts = look::fill(panel, "gifts");

    Node& boxes = look::fill(gifts, "boxes");
    gift_layout::words(boxes, "pick", {0, 260}, {860, 120}, "Pick a gift box!", look::type::title);
    for (int i = 0; i < kBoxes; ++i) {
        // The offsets come out as -300, 0 and 300; boxes 250 wide then leave 50 between
        // neighbours.
        Node& box = look::place(boxes, "box" + std::to_string(i), {kBox, kBox}, {0.5f, 0.5f},
                                {(i - 1) * kBoxGap, 10});
        shop_art::drawGiftBox(box, kBoxColours[static_cast<std::size_t>(i)]);
        // The clear shape shows nothing and serves as the button's target graphic.
        auto& hit = box.add<engine::Shape>();
        hit.color = engine::Color::clear();
        auto& button = box.add<engine::Button>();
        button.targetGraphic = &hit;
        // The index is captured by value, since the loop variable has changed or ended by the time
        // of the tap.
        button.onClick.connect([&d, i] { d.btnOpenGiftClick(i); });
        d.boxes[static_cast<std::size_t>(i)] = &button;
    }
    gift_layout::words(boxes, "daily", {0, -240}, {860, 100}, "A new gift waits every day",
                       look::type::caption)
        .color = palette::inkSoft;

    Node& reward = look::fill(gifts, "reward");
    gift_layout::rays(reward, kRewardAt, 560);
    d.dailyIcon = &look::place(reward, "dailyIcon", {300, 300}, {0.5f, 0.5f}, kRewardAt);
    // All three pictures lie on top of each other in the icon; showReward leaves just one active.
    for (int type = 0; type < 3; ++type)
        d.imgGroup[static_cast<std::size_t>(type)] = &rewardPicture(*d.dailyIcon, type);
    d.coinState = &gift_layout::coinAmount(reward, "coinState", {0, -170}, "60", 120);
    // This path relies on the names coinAmount gives its child nodes, so a rename there has to be
    // followed here.
    d.coinStateText = d.coinState->find("amount/label")->get<engine::Text>();
    d.promoteState = &look::place(reward, "promoteState", {400, 130}, {0.5f, 0.5f}, {0, -170});
    d.promoteStateText = &look::label(*d.promoteState, "label", "x2", 110, palette::ink);
    // Starts hidden like the collect button below, matching the state that the Idle clip sets.
    reward.setActive(false);

    d.btnGiftReward = &gift_layout::collectButton(gifts, "btnGiftReward", {0, -380});
    d.btnGiftReward->RegistEvent([&d] { d.btnGiftRewardClick(); });
    d.btnGiftReward->node().setActive(false);

    // The animator must sit on gifts, because the clip paths begin at its children: boxes, reward
    // and btnGiftReward.
    d.giftAni = &gifts.add<engine::Animator>();
    addClips(*d.giftAni, d);
    d.anim = &gift_layout::motion(root);
    return d;
}
