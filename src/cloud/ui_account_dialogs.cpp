#include "cloud/ui_account_dialogs.h"

#include "cloud/screen_kit.h"
#include "engine/ui/button.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"

namespace {
void run(const std::function<void()>& link) {
    if (link) link();
}

// Home is the screen right beneath the login dialog.
bool homeBeneath() {
    const auto* control = UIControl::selfInstance;
    if (!control) return false;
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
    run(openLogin);
}

void UIPrompt_Facebook::BeforeShow() {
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
    if (links.loggedIn && links.loggedIn()) return;
    cloud_kit::playClick();
    run(links.callLogin);
}

void UIFBLogin::CoinFly() {
    if (flying_ || !coinIcon) return;
    flying_ = true;
    cloud_kit::coinFlight(node(), *coinIcon, [this] { landed(); });
}

void UIFBLogin::landed() {
    flying_ = false;
    Close(true);
    auto& user = GameUser::Instance();
    if (!user.isFirstShowCloudStorage) return;
    user.isFirstShowCloudStorage = false;
    GameUser::Save();
    // Only over home itself: a screen above it would hide the options until it closed.
    if (homeBeneath()) {
        run(links.openOptions);
    } else {
        run(links.showOptionLater);
    }
}

void UIFBLogin::BeforeShow() {
    if (!cloud_kit::inStack(kStackName)) cloud_kit::push(kStackName);
}

void UIFBLogin::AfterClose() {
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

void UIDeleteConfirm::btnYesClick() {
    run(openNext);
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
    run(openCountdown);
}

void UIDeleteConfirmYES::BeforeShow() {
    cloud_kit::push(kStackName);
}

void UIDeleteConfirmYES::AfterClose() {
    cloud_kit::pop(kStackName);
}
