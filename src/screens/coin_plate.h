#pragma once

#include "engine/core/node.h"
#include "engine/routine/routine.h"

#include <string_view>

namespace engine {
class Text;
}

// What the game's two coin bars share: the balance on a plate that grows with its digits, counted up
// as coins land, and the screens over which the shop button rests.
struct CoinPlate {
    static constexpr float kDigitWidth = 34;
    static constexpr float kPlateBase = 124;
    static constexpr float kPlateHeight = 100;
    // The coin overhangs the plate's left end, its centre this far in, so that the digits have the
    // plate's own length beside it.
    static constexpr float kCoinSize = 110;
    static constexpr float kCoinCentre = 12;
    static constexpr float kCoinRight = kCoinCentre + kCoinSize / 2;
    static constexpr int kCountUpFrames = 60;
    static constexpr int kCoinVoices = 10;
    static constexpr float kCoinVoiceGap = 0.02f;

    engine::Text* moneyText = nullptr;
    engine::Node* CoinBar = nullptr;

    static float plateWidth(int characters) { return characters * kDigitWidth + kPlateBase; }
    // True while one of the selling screens is the last name on the controller's stack.
    static bool ShopBusy();

    // The number shown, read back as a plain integer (0 when it does not read).
    int shownMoney() const;
    void show(int value) const;
    void checkbkgLength() const;
    void UpdateMoney() const;
    void UpdateSpecialCoinMoney() const;
    // Counts the shown number up to the balance over `times` seconds, with the coin sounds; the tweens
    // and routines belong to `owner`.
    void starGrowCoin(engine::Node& owner, float times) const;
    // Shows the pending coins arriving in equal steps, one a frame, then the balance.
    void starResoyrcesMoney(engine::Node& owner) const;

private:
    static engine::Routine CoinVoice(engine::NodeHandle owner);
    static engine::Routine UpdateResourcesMoney(engine::NodeHandle owner, CoinPlate plate);
};
