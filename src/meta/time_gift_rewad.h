#pragma once

#include "engine/core/node.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

// The time gift on the board: counts down from the last gift taken (the profile's last play time); when
// ready, a tap offers a rewarded video for coins.
class TimeGiftRewad : public engine::Component {
public:
    static constexpr int recoverTime = 140; // seconds between gifts

    std::int32_t startTime = 0;
    std::int32_t lastTime = 0;
    engine::Text* uiTime = nullptr;
    bool canclick = false;
    bool isStoped = false;
    engine::Node* FreeObj = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Node* TimeObj = nullptr;
    engine::Node* Content = nullptr;
    engine::Button* btnCollect = nullptr;

    static TimeGiftRewad& Build(engine::Node& parent);

    // Binds the button and reads the start of the count; run once the fields are set.
    void Init();
    void update(float dt) override;

    void btnRewardShow();
    // Re-reads the start from the profile; whether a gift is due.
    bool CanCollect();
    std::string GetTimeText();
    // "2:20": whole minutes and two-digit seconds.
    static std::string FormatTime(int seconds);
    // The coins a gift offers now.
    static int OfferedCoins();
    // After a watched video: counting again from now.
    void Restart();
    // Shows the widget on the board.
    void Open();

private:
    void drawState();
    bool ready() const;
};
