#pragma once

#include "engine/core/node.h"
#include "engine/tween/curve.h"

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
}

// The reward-flight overlay: coins burst from a rewarding dialog and fly to the top bar, single coins
// fly one by one, and pupae fly to the butterfly badge. A burst credits nothing: its caller has paid.
class UICoinEff : public engine::Component {
public:
    static constexpr int kBurstCoins = 8;
    static constexpr float kReferenceHeight = 2276;

    engine::Node* RewardContent = nullptr;
    engine::Node* ExtraContent = nullptr;
    engine::Node* shopCoin = nullptr;      // the top bar's coin: where every coin goes
    engine::Node* quoteShopCoin = nullptr; // the quote bar's coin, the target while the quote canvas shows
    std::array<engine::Node*, kBurstCoins> rewardCoiin{};
    std::array<engine::CanvasGroup*, kBurstCoins> rewardFade{};
    std::vector<glm::vec3> oriPos;
    std::vector<engine::Node*> particale;
    std::array<glm::vec3, kBurstCoins> painOff{};
    std::vector<engine::Node*> pupas;
    engine::AnimationCurve animationCurve;
    std::array<float, kBurstCoins> flyTimes{0.58f, 0.68f, 0.48f, 0.58f, 0.64f, 0.76f, 0.88f, 0.98f};
    float rate = 1;
    // The eighth control point is the burst's own origin.
    std::array<glm::vec3, kBurstCoins> Vector3sRate{
        glm::vec3{0.8f, 0.4f, 0}, {0.8f, 0.4f, 0},  {1.0f, 0.33f, 0}, {1.0f, 0.33f, 0},
        {1.14f, 0.6f, 0},         {1.16f, 0.5f, 0}, {1.16f, 0.5f, 0}, {0, 0, 0}};
    glm::vec3 shopLocalPos{0, 0, 0};

    // The flight-time factor of a canvas this tall, in canvas units.
    static float RateForHeight(float height);

    void start() override;
    void Init();
    void openPartical();
    void fly() { openPartical(); }

    // The bursts, one per rewarding screen; each closes its screen when it ends.
    void CreRewardFlty(glm::vec3 startPos);
    void CreVideoFlty(glm::vec3 startPos);
    void CreGiftVideoFlty(glm::vec3 startPos);
    void CreBoxFly(glm::vec3 startPos);
    void CreFBLoginCoinFly(glm::vec3 startPos);
    void CreFBFollowCOinFly(glm::vec3 startPos);
    void CreVidizOviCoinFly(glm::vec3 startPos);
    void CreRevnvueCoinFly(glm::vec3 startPos);
    void CreQuoteBoxFly(glm::vec3 startPos);
    void CreNewGiftHand(glm::vec3 startPos);
    void CreVideoCoinFly(glm::vec3 startPos);

    // Single coins, which credit one coin each as they land.
    void CreExtraFly(glm::vec3 starPos, float time, float delayTime, int index);
    void CreQuoteCoinFly(glm::vec3 startPos, float dua, float delay, std::function<void()> callBack);

    void crePupaFly(glm::vec3 starPos, glm::vec3 endPos, glm::vec3 _sacle, float times, int _type);
    void creVictoryPupaFly(glm::vec3 starPos, glm::vec3 endPos, bool isStar, float delayTimes, int _type,
                           int _index, bool isEnd);
    void OnWayPointChange(int _index);

    // The spread of a victory pupa's path by its place in the row.
    static float VictorySpread(int index);
    // Where the burst coins head, in the burst container's own units.
    glm::vec3 ShopLocalPos() const;
    bool bursting() const { return bursting_; }

    static UICoinEff& build(engine::Node& canvas);

private:
    void Burst(glm::vec3 startPos, bool slow, std::function<void()> endAction);
    glm::vec3 CoinTarget() const;
    engine::Node* TakeCoin();
    engine::Node* NextPupa();
    void ReturnCoin(engine::Node& coin);
    bool bursting_ = false;
};

// Closes the main canvas's dialog whose root carries this class name; nothing when it is not there.
void CloseDialogNamed(std::string_view name);
