#pragma once

#include "engine/render/color.h"
#include "foundation/ui_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Shape;
class Text;
} // namespace engine

// The piggy bank: introduction, not full (buy greyed) and full (buy, with the offer's countdown).
class UIPiggyBank : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIPiggyBank";
    // A pig picture: its colour set, and whether coins heap over its slot.
    struct Picture {
        engine::Color body, shade;
        bool full = false;
    };
    // The values index pigObjState, so the panels must be stored in this order.
    enum State { Introduction = 0, NotFull = 1, Full = 2 };

    static UIPiggyBank& Build(engine::Node& parent);

    // A non-zero isNew shows the introduction in place of the panel the balance calls for.
    void Init(int isNew);
    void refreshObj(int type);
    void ShowSaleTime();
    // Besides returning the text, this closes the dialog once the offer has run out and no
    // purchase holds it.
    std::string GetTimeSaleText();
    static std::string FormatTime2(int seconds);
    void btnBuyShow();
    void btnCloseShow();

    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    void update(float dt) override;

    std::vector<engine::Node*> PiggyImage;
    // Build points this at a drawing that is also in PiggyImage, not at a second pig.
    engine::Node* infromationPiggyImg = nullptr;
    std::array<engine::Node*, 3> pigObjState{};
    engine::Button *btnBuy = nullptr, *btnClose = nullptr, *btnGotIt = nullptr;
    engine::Node *btnbtnBuyObj = nullptr, *btnGotItObj = nullptr;
    engine::Shape* btnColor = nullptr;
    engine::Text *moneyText1 = nullptr, *moneyText2 = nullptr, *uiTime = nullptr;
    // The numbers cross over: textMoneyIcon follows moneyText2, and textMoneyIcon2 follows
    // moneyText1.
    engine::Node *textMoneyIcon = nullptr, *textMoneyIcon2 = nullptr;
    engine::Node *firstParticale = nullptr, *normalPaticale = nullptr;
    Picture piggyBankTest_A, piggyBankTest_B, piggyBankTest_A_Full, piggyBankTest_B_Full;
    engine::Color canBuyColor, cantBuyColor;

    // True halts the countdown; Init clears it only for a full bank.
    bool stopTime = true;
    bool canBuyClick = false;
    // The timestamp from which the elapsed time is measured; saleLastTime is the one at the
    // label's last refresh.
    std::int32_t saleStarTime = 0;
    std::int32_t saleLastTime = 0;

    // Which picture a pig drawing shows.
    static void showPicture(engine::Node& pig, const Picture& picture);

private:
    void showPictures(const Picture& picture);
    void paintBuy(engine::Color color);
    void expire();
};
