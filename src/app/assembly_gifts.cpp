/*
 * Builds the gift, reward and shop dialogs on the main canvas, then ties them to the board and the
 * quote screens. The work is split in two: placeGifts only creates the dialogs, and bindGiftLinks
 * follows once the home screen exists and the board, if there is one, has been built. From then on
 * a small component compares the shop's state with the quote's on each update and reorders the
 * main canvas to match.
 */
#include "app/assembly_parts.h"
#include "app/game.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "meta/time_gift_rewad.h"
#include "meta/ui_academic_title.h"
#include "meta/ui_activity_entry.h"
#include "meta/ui_avatar.h"
#include "meta/ui_daily_rewards.h"
#include "meta/ui_free_coins.h"
#include "meta/ui_gift_newhand.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_saleing.h"
#include "meta/ui_shop.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"
#include "screens/ui_home.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <utility>

namespace letterwing {
namespace {

constexpr float kTimeGiftBelow = 260; // between the board's shuffle and hammer buttons, clear of the cells

// The main canvas, which holds the shop and what it opens, rises over the quote canvas while one of
// them is open over a quote; below the reward flights, which still reach the quote's coin bar.
class ShopOverQuote : public engine::Component {
public:
    // Ten above the quote canvas and forty below the coin flights, which sit at Quote + 50.
    static constexpr int kRaised = engine::CanvasOrder::Quote + 10;
    UIControl* control = nullptr;

    void update(float) override {
        engine::Canvas* main = control->uiCanvas ? control->uiCanvas->node().get<engine::Canvas>() : nullptr;
        if (!main) return;
        const bool quote = control->quoteCanvas && control->quoteCanvas->node().activeInHierarchy();
        const bool raise = quote && shopOpen();
        main->sortOrder = raise ? kRaised : engine::CanvasOrder::Main;
        // The sort order is written on each update, but the bar is touched only when the answer
        // changes, so the component does not keep overriding what other code does to the bar in
        // between.
        if (raise != raised_) showQuoteBar(!raise);
        raised_ = raise;
    }

private:
    // The top bar above the shop counts the coins; the quote's own bar would show through beside it.
    void showQuoteBar(bool on) const {
        UIQuoteTop* bar = control->uiQuoteGame ? control->uiQuoteGame->quoteTop : nullptr;
        if (!bar) return;
        bar->node().setActive(on);
        // The balance may have changed while the bar was hidden, so it is refreshed as the bar
        // returns.
        if (on) bar->UpdateMoney();
    }

    bool shopOpen() const {
        // The controller's pointers are read afresh on each call, and a dialog that was not built
        // counts as closed.
        const VelmorGame::UIDialog* dialogs[] = {control->uIShop, control->uIFreeCoins, control->uIPayResult};
        return std::any_of(std::begin(dialogs), std::end(dialogs),
                           [](const VelmorGame::UIDialog* d) { return d && d->GetDialogActiveSelf(); });
    }
    bool raised_ = false;
};

void bindQuoteShop(UIControl& control) {
    // The home screen serves only to reach the scene, so it must exist by now. The component keeps
    // the controller's address, which must stay valid while the scene updates.
    control.uIHome->node().scene().create("ShopOverQuote").add<ShopOverQuote>().control = &control;
}

// The timed gift breathes while it waits, and pops once when the last free hint turns it on.
engine::Animator& timeGiftMotion(engine::Node& gift) {
    using engine::Clip;
    constexpr float kBreath = 1.6f, kPop = 0.4f;
    auto repeat = std::make_shared<Clip>("repeat", kBreath, true);
    // One breath grows to 1.06 at 0.8 s and is back at 1 at 1.6 s; equal first and last keys let
    // the loop run on without a jump.
    repeat->scale("", {{0, {1, 1, 1}}, {kBreath / 2, {1.06f, 1.06f, 1}}, {kBreath, {1, 1, 1}}},
                  engine::Interp::Smooth);
    auto change = std::make_shared<Clip>("change", kPop);
    // The peak of 1.35 comes at 0.16 s, two fifths of the way, so the pop rises faster than it
    // settles; it ends at 1, where the breath starts.
    change->scale("", {{0, {1, 1, 1}}, {kPop * 0.4f, {1.35f, 1.35f, 1}}, {kPop, {1, 1, 1}}},
                  engine::Interp::Smooth);
    auto& motion = gift.add<engine::Animator>();
    motion.addState("repeat", repeat).addState("change", change);
    // Each state is entered by a trigger of its own name, with no source state given.
    for (const char* to : {"repeat", "change"})
        motion.addTransition({"", to, to});
    // No trigger is named here: the pop leads back to the breath at 1.0, once it has played
    // through.
    motion.addTransition({"change", "repeat", "", 1.0f});
    return motion;
}

} // namespace

void placeGifts(Game& game, engine::Node& main, UIControl& control) {
    control.uIShop = &UIShop::Build(main);
    control.uISaleing = &UISaleing::Build(main);
    control.uIDailyRewards = &UIDailyRewards::Build(main);
    control.uIGiftFreeCoins = &UIGiftFreeCoins::Build(main);
    control.uIFreeCoins = &UIFreeCoins::Build(main);
    control.uIGiftNewhand = &UIGiftNewhand::Build(main);
    control.uIActivityEntry = &UIActivityEntry::Build(main);
    control.uIAcademicTitle = &UIAcademicTitle::Build(main);
    control.uIAvatar = &UIAvatar::Build(main);
    // A static that outlives this game, so unbindGiftLinks has to clear it.
    VideoCoinsDialog::developerDevice = game.device().settings().text("developer_test_device");
}

void bindGiftLinks(UIControl& control) {
    bindQuoteShop(control);

    TimeGiftRewad* timeGift = nullptr;
    if (control.uIGame) {
        engine::Node& board = control.uIGame->node();
        timeGift = &TimeGiftRewad::Build(board);
        engine::Node& spot = *timeGift->Content;
        if (const engine::Node* shuffle = board.child("btnChange")) {
            // Both anchors collapse to the shuffle button's, so that the two positions are
            // measured from the same point. With the button at y = 400 the gift lands at y = 140.
            // Without that button the gift stays where its Build put it.
            spot.rect.anchorMin = spot.rect.anchorMax = shuffle->rect.anchorMin;
            spot.rect.anchoredPosition = shuffle->rect.anchoredPosition - glm::vec2{0, kTimeGiftBelow};
        }
    }
    if (timeGift) {
        control.uIGame->timeGift = timeGift;
        control.uIGame->TimeRewardAni = &timeGiftMotion(*timeGift->Content);
    }
}

void unbindGiftLinks() {
    VideoCoinsDialog::developerDevice.clear();
}

} // namespace letterwing
