/*
 * Builds the node tree of the reward flights and hands its parts to the component that animates
 * them. Under one root, build() hangs a stretched area, a zero-size burst node with sparkles and
 * coins, and the pupa icons. Each burst coin's node, fade group and scatter offset share one
 * index, so those arrays must stay parallel. Init() runs last, once the lists and the curve are
 * filled.
 */
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/world/canvas_particles.h"
#include "engine/world/particle_system.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_coin_eff.h"

#include <array>
#include <string>

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr float kBurstCoin = 110;
constexpr int kPupaIcons = 3;
constexpr glm::vec2 kPupa{70, 100};
// Where each burst coin scatters to before it flies: a loose ring around the gift.
constexpr std::array<glm::vec3, UICoinEff::kBurstCoins> kScatter{
    glm::vec3{-150, 120, 0}, {140, 150, 0}, {-40, 210, 0},   {210, -20, 0},
    {-220, -40, 0},          {90, -170, 0}, {-120, -190, 0}, {20, 40, 0}};

constexpr engine::Color kGold = palette::gold;

// With a rate of 0 and no looping, all 36 particles leave at time 0, and the longest-lived last
// 0.8 s, the whole duration. They shrink to 0.3 of their size, 52 to about 15.6, while they fade
// out.
engine::ParticleSettings sparkles() {
    engine::ParticleSettings s;
    s.duration = 0.8f;
    s.looping = false;
    s.rate = 0;
    s.bursts = {{0, 36}};
    s.lifetime = {0.4f, 0.8f};
    s.speed = {260, 620};
    s.size = {26, 52};
    s.color = {{kGold.r, kGold.g, kGold.b, 1}, {1, 0.96f, 0.76f, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 1}, {1, 0.3f}};
    return s;
}

} // namespace

UICoinEff& UICoinEff::build(Node& canvas) {
    Node& root = kit::root(canvas, "UICoinEff");
    auto& group = root.add<engine::CanvasGroup>();
    // The overlay is only looked at, so with both flags off it takes no touches from the screens
    // it covers.
    group.blocksRaycasts = false;
    group.interactable = false;
    auto& eff = root.add<UICoinEff>();

    eff.ExtraContent = &kit::fill(root, "ExtraContent");
    Node& burst = kit::place(root, "RewardContent", {0, 0});
    eff.RewardContent = &burst;
    Node& effect = kit::place(burst, "particale", {0, 0});
    effect.add<engine::ParticleSystem>(sparkles());
    effect.add<engine::CanvasParticles>();
    eff.particale.push_back(&effect);
    for (int i = 0; i < kBurstCoins; ++i) {
        Node& coin = look::coin(burst, "rewardCoiin" + std::to_string(i), kBurstCoin);
        const auto k = static_cast<std::size_t>(i);
        eff.rewardCoiin[k] = &coin;
        eff.rewardFade[k] = &coin.add<engine::CanvasGroup>();
        eff.painOff[k] = kScatter[k];
    }
    for (int i = 0; i < kPupaIcons; ++i) {
        Node& icon = kit::place(root, "pupa" + std::to_string(i), kPupa);
        auto& body = icon.add<engine::Shape>();
        // Half the width of 70 gives a radius of 35, so the 100 tall icon has fully rounded ends.
        body.radii = engine::CornerRadii::all(kPupa.x / 2);
        body.color = palette::go;
        body.color2 = palette::gold;
        body.gradient = engine::Gradient::Vertical;
        body.raycastTarget = false;
        eff.pupas.push_back(&icon);
    }
    eff.animationCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    eff.Init();
    return eff;
}
