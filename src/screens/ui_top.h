#pragma once

#include "engine/core/node.h"
#include "foundation/ui_dialog.h"
#include "screens/coin_plate.h"

#include <vector>

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

// The bar across the top of home, the board and the quote mode: coins on a plate that grows with the
// digits, the shop button, the bee counter with its flying bees, and a one-time ads-guide bubble.
class UITop : public VelmorGame::UIDialog {
public:
    static constexpr float kPlateHeight = CoinPlate::kPlateHeight;
    static constexpr int kNormalIndex = 7;

    engine::Button* btnShop = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Node* CoinBar = nullptr;
    engine::Node* ImageShop = nullptr;
    engine::Node* Bee = nullptr;
    engine::Text* BeeText = nullptr;
    std::vector<engine::NodeHandle> beeMoveObj;
    engine::Animator* BeeAni = nullptr;
    engine::Animator* topAni = nullptr;
    engine::Node* adsGuide = nullptr;
    engine::Button* adsGuideCloseBtn = nullptr;
    bool isAdsGuideShow = false;

    void start() override;

    // Balance display.
    void checkbkgLength();
    void UpdateMoney();
    void UpdateSpecialCoinMoney();
    void starGrowCoin(float times);
    void starResoyrcesMoney();
    void CollectCoinShock();
    void showAni();
    void hideAni();

    // Drawing order among the bar's siblings.
    void topTodown(int index);
    void topTotop(int index);

    // Bee counter.
    void InitBee();
    void closeBee();
    void UpdateBee();
    void updateBeeText();
    void CreaseBee();
    void ani_Bee_In();
    void ani_Bee_Out();
    void ani_Bee_Bubble();

    void btnShopClick();
    void CheckAdsGuideShow();
    void AdsGuideClose();

    // The number shown on the plate, read back as a plain integer (0 when it does not read).
    int shownMoney() const;
    static float plateWidth(int characters) { return CoinPlate::plateWidth(characters); }

    static UITop& build(engine::Node& root);

private:
    CoinPlate plate() const { return {moneyText, CoinBar}; }
    void setTrigger(engine::Animator* animator, std::string_view trigger);
};
