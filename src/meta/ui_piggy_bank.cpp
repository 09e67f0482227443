/*
 * Runs the piggy bank dialog, whose look follows from the player's saved coins against the bank's
 * capacity. BeforeShow calls Init, which picks the panel, the pictures and the Buy colour; only a
 * full bank starts the countdown, which update then refreshes through ShowSaleTime and
 * GetTimeSaleText. When the time is up, expire stops the clock, refreshes the board and home if
 * they are active, and closes the dialog. Buying only broadcasts a purchase request. The PushStack
 * of BeforeShow is matched by the PopStack in AfterClose.
 */
#include "meta/ui_piggy_bank.h"

#include "board/ui_game.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/message_bus.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "meta/piggy_sale.h"
#include "meta/shop/store_item.h"
#include "screens/ui_home.h"
#include "services/analytics/ga_event.h"

#include <fmt/format.h>

namespace {

// The coin after a number stands at characters * kIconStep + kIconMargin: "1450/1450" has 9
// characters, so 9 * 20 + 70 = 250.
constexpr float kIconStep = 20;
constexpr float kRimShade = 0.25f;
constexpr float kIconMargin = 70;

// A board that exists but is hidden gives null, just as a missing UIControl does, so callers treat
// both as "not in a level".
UIGame* activeBoard() {
    auto* c = UIControl::selfInstance;
    return c && c->uIGame && c->uIGame->node().activeInHierarchy() ? c->uIGame : nullptr;
}
UIHome* activeHome() {
    auto* c = UIControl::selfInstance;
    return c && c->uIHome && c->uIHome->node().activeInHierarchy() ? c->uIHome : nullptr;
}
void setActive(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
void setText(engine::Text* text, std::string value) {
    if (text) text->setText(std::move(value));
}
int characters(const engine::Text* text) {
    return text ? static_cast<int>(text->text().size()) : 0; // digits and "/" only
}
void playClick() {
    if (auto* music = VelmorGame::GameMusic::instance)
        music->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
}

} // namespace

void UIPiggyBank::BeforeShow() {
    if (auto* c = UIControl::selfInstance) c->PushStack(kStackName);
    Init(0);
    if (GameUser::Instance().testPiggyBank && infromationPiggyImg)
        showPicture(*infromationPiggyImg, piggyBankTest_B);
}

void UIPiggyBank::BeforeClose() {
    setActive(firstParticale, false);
    setActive(normalPaticale, false);
}

void UIPiggyBank::AfterClose() {
    if (auto* c = UIControl::selfInstance) c->PopStack(kStackName);
}

void UIPiggyBank::update(float) {
    if (!stopTime) ShowSaleTime();
}

void UIPiggyBank::Init(int isNew) {
    auto& user = GameUser::Instance();
    // Off until the full branch below has set the start time; otherwise update would go on
    // counting from the previous showing's values.
    stopTime = true;
    for (auto* node : {firstParticale, normalPaticale, btnGotItObj, btnbtnBuyObj})
        setActive(node, false);
    setText(moneyText1, fmt::format("{}/{}", user.piggyBankMoney, user.piggyBankMaxValue));
    setText(moneyText2, std::to_string(user.piggyBankMaxValue));
    showPictures(user.testPiggyBank ? piggyBankTest_B : piggyBankTest_A);
    // The capacity's length decides for both coins: with one or two digits neither is moved, and
    // each stays where it last stood.
    if (characters(moneyText2) > 2) {
        if (textMoneyIcon)
            textMoneyIcon->rect.anchoredPosition = {characters(moneyText2) * kIconStep + kIconMargin, 0};
        if (textMoneyIcon2)
            textMoneyIcon2->rect.anchoredPosition = {characters(moneyText1) * kIconStep + kIconMargin, 0};
    }
    if (user.piggyBankMoney < user.piggyBankMaxValue) {
        canBuyClick = false;
        refreshObj(NotFull);
        paintBuy(cantBuyColor);
        setText(uiTime, "00:00:00");
    } else {
        refreshObj(Full);
        saleStarTime = saleLastTime = user.StarPigCountTime;
        canBuyClick = true;
        paintBuy(canBuyColor);
        stopTime = false;
        showPictures(user.testPiggyBank ? piggyBankTest_B_Full : piggyBankTest_A_Full);
    }
    // The introduction replaces whichever panel the balance chose, while the amounts and pictures
    // set above stay.
    if (isNew) {
        refreshObj(Introduction);
        setActive(firstParticale, true);
    } else {
        setActive(normalPaticale, true);
    }
}

void UIPiggyBank::refreshObj(int type) {
    for (auto* panel : pigObjState)
        setActive(panel, false);
    // With a type outside the enum the panels stay hidden and the buttons keep the state they had.
    if (type < Introduction || type > Full) return;
    setActive(pigObjState[type], true);
    setActive(btnbtnBuyObj, type != Introduction);
    setActive(btnGotItObj, type == Introduction);
    if (btnBuy) btnBuy->interactable = type == Full;
    if (type == Introduction) GameUser::Instance().SendAppsflyerBank();
}

void UIPiggyBank::ShowSaleTime() {
    // update calls this every frame, but the label changes only when the timestamp has advanced. A
    // clock that is set back leaves the last text standing until it catches up.
    const auto now = VelmorGame::Utils::GetTimeStamp(true);
    if (now <= saleLastTime) return;
    saleLastTime = now;
    setText(uiTime, GetTimeSaleText());
}

// Asking for the text can also end the sale: once the elapsed time reaches recoverPigTime, expire
// closes the dialog from here. With a limit of 7200 and 100 elapsed, 7100 is left and the label
// reads 01:58:20.
std::string UIPiggyBank::GetTimeSaleText() {
    const int limit = GameUser::Instance().recoverPigTime;
    const int elapsed = VelmorGame::Utils::GetTimeStamp(true) - saleStarTime;
    if (elapsed >= limit) {
        // From Buy until the purchase is delivered or given up, the ended sale holds at zero.
        if (piggy_sale::frozen()) return FormatTime2(0);
        expire();
    }
    return FormatTime2(limit - elapsed % limit);
}

void UIPiggyBank::expire() {
    // Stopped first, so update can't expire the bank a second time while the dialog is closing.
    stopTime = true;
    if (auto* board = activeBoard()) {
        GameUser::Instance().resetPiggyBank();
        board->refreshPiggyBank();
    }
    // Home's button empties the expired bank itself.
    if (auto* home = activeHome()) home->refreshPiggyBank();
    btnCloseShow();
}

std::string UIPiggyBank::FormatTime2(int seconds) {
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, so "01:02:05".
    const int hours = seconds / 3600;
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 - hours * 60, seconds % 60);
}

void UIPiggyBank::btnBuyShow() {
    if (!canBuyClick) return;
    playClick();
    GameUser::Instance().SendAppsflyerItem();
    auto& ga = *VelmorGame::GAEvent::Instance();
    if (auto* board = activeBoard()) {
        board->UpdatePromote();
        ga.SendCustom("RSShop:Purchase:MainLevel:Level_{0:00000}");
    } else {
        ga.SendCustom("RSShop:Purchase:NoLevel");
    }
    VelmorGame::PubSub::bus().Broadcast(VelmorGame::EventDefine::PURCHASE_REQUEST,
                                        std::string{Sulvaro::Products::Piggy});
}

void UIPiggyBank::btnCloseShow() {
    playClick();
    Close(true);
}

// The plate takes the colour; the button's rim below it a darker shade, so a greyed button is grey all
// through.
void UIPiggyBank::paintBuy(engine::Color color) {
    if (btnColor) btnColor->color = color;
    // The rim is the shape on the button's own node. Where btnColor is that same shape the
    // darkening is skipped, or the plate would lose the colour just set.
    auto* rim = btnBuy ? btnBuy->node().get<engine::Shape>() : nullptr;
    if (rim && rim != btnColor)
        rim->color = engine::Color::lerp(color, engine::Color::rgb(0x000000), kRimShade);
}

void UIPiggyBank::showPictures(const Picture& picture) {
    for (auto* pig : PiggyImage)
        if (pig) showPicture(*pig, picture);
}
