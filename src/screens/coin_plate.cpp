/*
 * Keeps a coin bar's number and plate width in step with the player's balance. The text itself is
 * the only record of the number shown: the counting methods read it back through shownMoney and
 * move on from there. Both animated counts finish in UpdateMoney, which writes the exact balance
 * whatever the steps added up to.
 */
#include "screens/coin_plate.h"

#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace {

using VelmorGame::GameMusic;

// Compared exactly, including case, with the names on the controller's stack.
constexpr std::array<std::string_view, 4> kShopBusy{"UIShop", "UIFreeCoins", "UIGiftVideoCoin",
                                                    "uIPayResult"};

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

} // namespace

bool CoinPlate::ShopBusy() {
    const auto* control = UIControl::selfInstance;
    if (!control || control->UIStack.empty()) return false;
    for (std::string_view busy : kShopBusy) {
        // Only the top of the stack counts; a shop covered by another screen does not make this
        // true.
        if (control->UIStack.back() == busy) return true;
    }
    return false;
}

int CoinPlate::shownMoney() const {
    if (!moneyText) return 0;
    const std::string& text = moneyText->text();
    int value = 0;
    // Parsing stops at the first character that is not part of the number, so "12a" reads as 12.
    // Empty, non-numeric or out-of-range text leaves the initial 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void CoinPlate::show(int value) const {
    if (moneyText) moneyText->setText(std::to_string(value));
}

void CoinPlate::checkbkgLength() const {
    // Measured on the balance, not on the number shown: 1250 has four digits, giving 4 * 34 + 124
    // = 260.
    const int digits = static_cast<int>(std::to_string(GameUser::Instance().GameMoney).size());
    if (CoinBar) CoinBar->rect.sizeDelta = {plateWidth(digits), kPlateHeight};
}

void CoinPlate::UpdateMoney() const {
    checkbkgLength();
    show(GameUser::Instance().GameMoney);
}

// Adds one to the shown number without reading the balance for it, so coins can land singly; the
// plate is already sized for the balance.
void CoinPlate::UpdateSpecialCoinMoney() const {
    checkbkgLength();
    // A balance at the top of the count stays there.
    const int shown = shownMoney();
    show(shown < std::numeric_limits<int>::max() ? shown + 1 : shown);
}

void CoinPlate::starGrowCoin(engine::Node& owner, float times) const {
    owner.scene().routines().start(owner, CoinVoice(owner.handle()));
    play(GameMusic::UI_COIN_SINGLE);
    // Copied because the tween outlives this call and the plate may be a temporary, as
    // UIQuoteTop::plate() returns. The copy still points at the same text and bar.
    const CoinPlate plate = *this;
    // A float holds whole numbers exactly only up to 16777216, so larger balances may be off while
    // counting; the completion step writes the integer.
    engine::tween::value(
        owner, static_cast<float>(shownMoney()), static_cast<float>(GameUser::Instance().GameMoney), times,
        [plate](float v) {
            // Wide enough for any balance a float carries near the top of the count.
            const std::string shown = std::to_string(static_cast<long long>(v));
            if (plate.moneyText) plate.moneyText->setText(shown);
            if (plate.CoinBar)
                plate.CoinBar->rect.sizeDelta = {plateWidth(static_cast<int>(shown.size())), kPlateHeight};
        })
        .setEase(engine::Ease::InCubic)
        .onComplete([plate] { plate.UpdateMoney(); });
}

engine::Routine CoinPlate::CoinVoice(engine::NodeHandle owner) {
    for (int i = 0; i < kCoinVoices; ++i) {
        // Tested after each wait, as the owner may be destroyed between two sounds.
        if (!owner) co_return;
        play(GameMusic::UI_COIN_SINGLE);
        co_await engine::Seconds{kCoinVoiceGap};
    }
}

void CoinPlate::starResoyrcesMoney(engine::Node& owner) const {
    owner.scene().routines().start(owner, UpdateResourcesMoney(owner.handle(), *this));
}

engine::Routine CoinPlate::UpdateResourcesMoney(engine::NodeHandle owner, CoinPlate plate) {
    const int rate = kCountUpFrames;
    // Read once before the loop, because each show changes the text it is read from.
    const int usMoney = plate.shownMoney();
    for (int i = 0; i < rate; ++i) {
        if (!owner) co_return;
        // Integer division: a pool of 130 gives steps of 2 and reaches +120 after 60 frames, and
        // the final UpdateMoney covers the rest. A pool below 60 gives steps of 0, so the number
        // moves only at the end.
        plate.show(usMoney + (i + 1) * (GameUser::Instance().GameWaitAddMOneyPool / rate));
        play(GameMusic::UI_COIN);
        co_await engine::EndOfFrame{};
    }
    if (owner) plate.UpdateMoney();
}
