/*
 * Runs the sign-in and data deletion dialogs: start connects the buttons, and each dialog puts its
 * name on the controller's stack before it shows and takes it off after it closes. The invitation
 * leads to the login dialog, whose reward flight ends in the offer of a backup. Deletion goes from
 * a question to a second confirmation and on to the dialog that deletes, each step opened through
 * the controller.
 */
#include "cloud/ui_account_dialogs.h"

#include "cloud/facebook_sdk_manager.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_delete_confirm_delete_data.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_options.h"

namespace {

// Home is the screen right beneath the login dialog.
bool homeBeneath() {
    const auto* control = UIControl::selfInstance;
    if (!control) return false;
    // Walks down from the top and skips the login dialog's own name, so the answer is the same
    // whether or not that name has been popped yet. Home directly under the login gives true;
    // another screen between them, or an empty stack, gives false.
    for (auto name = control->UIStack.rbegin(); name != control->UIStack.rend(); ++name)
        if (*name != UIFBLogin::kStackName) return *name == "UIHome";
    return false;
}
} // namespace

// --- Login prompt ----------------------------------------------------------------------------------

void UIPrompt_Facebook::start() {
    cloud_kit::onClick(btnGetit, [this] { GetitClick(); });
}

void UIPrompt_Facebook::GetitClick() {
    cloud_kit::playClick();
    Close(true);
    if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIFBLogin);
}

void UIPrompt_Facebook::BeforeShow() {
    // Showing the dialog again while its name is still in the stack adds no second entry.
    if (!cloud_kit::inStack(kStackName)) cloud_kit::push(kStackName);
}

void UIPrompt_Facebook::AfterClose() {
    cloud_kit::pop(kStackName);
    if (auto* control = UIControl::selfInstance) control->showPopUpIndex = -1;
}

// --- Login dialog ----------------------------------------------------------------------------------

void UIFBLogin::start() {
    cloud_kit::onClick(btnExit, [this] { ExitClick(); });
    cloud_kit::onClick(btnLogin, [this] { FBLoginClick(); });
}

void UIFBLogin::ExitClick() {
    // The coins are on their way: the flight closes the dialog.
    if (flying_) return;
    cloud_kit::playClick();
    Close(true);
}

void UIFBLogin::FBLoginClick() {
    auto* social = FacebookSDKManager::Instance();
    if (social && social->isLogin) return;
    cloud_kit::playClick();
    if (social) social->CallFBLogin();
}

// flying_ allows one burst per showing: it blocks a second call and the exit button until
// AfterClose clears it. Without a coin icon nothing starts and the dialog stays open.
void UIFBLogin::CoinFly() {
    if (flying_ || !coinIcon) return;
    flying_ = true;
    // The callback runs only when there is no flight overlay; otherwise the end of the flight
    // closes the dialog.
    cloud_kit::rewardBurst(&UICoinEff::CreFBLoginCoinFly, *coinIcon, [this] {
        Close(true);
        OfferBackup();
    });
}

void UIFBLogin::OfferBackup() {
    auto& user = GameUser::Instance();
    auto* social = FacebookSDKManager::Instance();
    // The backup has been offered before, so a request still waiting for home is dropped as well.
    if (!user.isFirstShowCloudStorage) {
        if (social) social->isShouldShowOption = false;
        return;
    }
    // Cleared and saved before the options open, so the offer is not repeated even if the game
    // ends right after.
    user.isFirstShowCloudStorage = false;
    GameUser::Save();
    // Only over home itself: a screen above it would hide the options until it closed.
    if (homeBeneath()) {
        if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIOptions);
    } else if (social) {
        social->isShouldShowOption = true;
    }
}

void UIFBLogin::BeforeShow() {
    if (!cloud_kit::inStack(kStackName)) cloud_kit::push(kStackName);
}

void UIFBLogin::AfterClose() {
    flying_ = false;
    cloud_kit::pop(kStackName);
}

// --- Deleting the player's data --------------------------------------------------------------------

void UIDeleteConfirm::start() {
    const auto back = [this] { btnCloseClick(); };
    cloud_kit::onClick(btnClose, back);
    cloud_kit::onClick(BtnBack, back);
    cloud_kit::onClick(btnYes, [this] { btnYesClick(); });
}

void UIDeleteConfirm::btnCloseClick() {
    cloud_kit::playClick();
    Close(true);
}

// The question is not closed here, so it stays open beneath the second step.
void UIDeleteConfirm::btnYesClick() {
    if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIDeleteConfirmYes);
}

void UIDeleteConfirm::BeforeShow() {
    cloud_kit::push(kStackName);
}

void UIDeleteConfirm::AfterClose() {
    cloud_kit::pop(kStackName);
}

void UIDeleteConfirmYES::start() {
    cloud_kit::onClick(btnOK, [this] { btnOKClick(); });
    cloud_kit::onClick(btnBack, [this] { btnOKClick(); });
}

void UIDeleteConfirmYES::btnOKClick() {
    cloud_kit::playClick();
    Close(true);
    if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIDeleteConfirmDeleteData);
}

void UIDeleteConfirmYES::BeforeShow() {
    cloud_kit::push(kStackName);
}

void UIDeleteConfirmYES::AfterClose() {
    cloud_kit::pop(kStackName);
}
