/*
 * Pays the player coins for opening the game's page. Init supplies the address, reward and
 * callback, BeforeShow arms the button, and one press opens the page, pays and starts the coin
 * burst, whose end closes the dialog.
 */
#include "cloud/ui_fllow_face_book.h"

#include "cloud/screen_kit.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_home.h"

void UIFllowFaceBook::start() {
    cloud_kit::onClick(btnFLow, [this] { btnFlowClick(); });
    cloud_kit::onClick(btnClose, [this] { btnCloseClick(); });
}

void UIFllowFaceBook::Init(std::function<void()> cb, const std::string& address) {
    path = address.empty() ? links.defaultPage : address;
    GetCoin = kReward;
    if (cb) ClickCallback = std::move(cb);
}

void UIFllowFaceBook::BeforeShow() {
    canClick = true;
    isFLying = false;
    cloud_kit::push(kStackName);
}

void UIFllowFaceBook::btnFlowClick() {
    if (!canClick) return;
    canClick = false;
    isFLying = true;
    auto& user = GameUser::Instance();
    user.FlowFB = true;
    cloud_kit::playClick();
    if (links.openUrl && !path.empty()) links.openUrl(path);
    // The callback is taken out of the member before it runs, so it fires once, and one that calls
    // Init can store a successor without losing it.
    if (auto callback = std::exchange(ClickCallback, {})) callback();
    if (auto* control = UIControl::selfInstance; control && control->uIHome)
        control->uIHome->checkFBFollowPoster();
    user.addMoney(GetCoin, "FaceBook");
    cloud_kit::rewardBurst(&UICoinEff::CreFBFollowCOinFly, CoinPar ? *CoinPar : node(), [this] {
        // Cleared when the burst reports back; until then btnCloseClick does nothing.
        isFLying = false;
        Close(true);
    });
}

void UIFllowFaceBook::btnCloseClick() {
    if (isFLying) return;
    cloud_kit::playClick();
    Close(true);
}

void UIFllowFaceBook::AfterClose() {
    cloud_kit::pop(kStackName);
}
