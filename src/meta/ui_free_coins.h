#pragma once

#include "engine/render/color.h"
#include "foundation/ui_dialog.h"
#include "meta/reward_flight.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Node;
class Shape;
class Text;
} // namespace engine
class CollectBtn;

// A rewarded video for coins: offer (watch), watched (coins paid, collect), collected (flight, then
// closed). Closing before the video pays nothing. The two dialogs differ only where their hooks say.
class VideoCoinsDialog : public VelmorGame::UIDialog {
public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnWatchVideo = nullptr;
    CollectBtn* btnCollect = nullptr;
    engine::Node* Coin = nullptr; // where the flight starts
    engine::Shape* shapes = nullptr;
    engine::Color TestA_Color_1 = engine::Color::rgb(0xffe27a, 0.85f);
    engine::Color TestA_Color_2 = engine::Color::rgb(0xfffaf0, 0.0f);
    bool canCollect = false;

    // The configured developer device; an unset id matches no device.
    static inline std::string developerDevice;
    static constexpr int kDeveloperCoins = 500;

    void btnWatchVideoClick();
    void btnCloseClick();
    void btnbtnCollectShowClick();
    void InitState();
    // The video has been watched: pays and offers the collect button.
    void VideoWatched();

    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;

    // The coins a watched video pays on this device.
    int payment() const;
    static bool isDeveloperDevice();

protected:
    virtual std::string_view stackName() const = 0;
    virtual int amount() const = 0;
    virtual reward_flight::Kind flight() const = 0;
    virtual void beforePay() {}
    void wire();
};

// The time gift's video: 50 coins, or 100 during a run of videos.
class UIGiftFreeCoins : public VideoCoinsDialog {
public:
    static constexpr const char* kStackName = "UIGiftFreeCoins";
    static constexpr int kCoins = 50;
    static constexpr int kStreakCoins = 100;

    engine::Text* DescInfo = nullptr;
    engine::Node *Coin_50 = nullptr, *Coin_100 = nullptr, *Collect_50 = nullptr, *Collect_100 = nullptr;
    int CoinNum = kCoins;
    std::function<void()> CompleteCallback; // run once when the video has been watched

    static UIGiftFreeCoins& Build(engine::Node& parent);
    void InitAdsInfo(int num);

protected:
    std::string_view stackName() const override { return kStackName; }
    int amount() const override { return CoinNum; }
    reward_flight::Kind flight() const override { return reward_flight::Kind::GiftVideo; }
    void beforePay() override;
};

// The free coins offered after the shop closes: 25 coins.
class UIFreeCoins : public VideoCoinsDialog {
public:
    static constexpr const char* kStackName = "UIFreeCoins";
    static constexpr int kCoins = 25;

    static UIFreeCoins& Build(engine::Node& parent);

protected:
    std::string_view stackName() const override { return kStackName; }
    int amount() const override { return kCoins; }
    reward_flight::Kind flight() const override { return reward_flight::Kind::Video; }
};
