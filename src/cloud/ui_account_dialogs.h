#pragma once

#include "foundation/ui_dialog.h"

namespace engine {
class Button;
class Node;
} // namespace engine

// The once-only invitation on the home screen to sign in.
class UIPrompt_Facebook : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIPrompt_Facebook";

    engine::Button* btnGetit = nullptr;
    engine::Node* rectTransform = nullptr;

    void GetitClick();
    void start() override;
    void BeforeShow() override;
    void AfterClose() override;
    static UIPrompt_Facebook& build(engine::Node& canvas);
};

// The sign-in that carries the first-login reward: the coins fly from here to the top bar.
class UIFBLogin : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIFBLogin";

    engine::Button* btnExit = nullptr;
    engine::Button* btnLogin = nullptr;
    engine::Node* coinIcon = nullptr;

    void ExitClick();
    void FBLoginClick();
    void CoinFly();
    // Where the first login's reward ends: the options, for the backup, open over home itself or wait
    // for home when another screen is above it.
    static void OfferBackup();
    void start() override;
    void BeforeShow() override;
    void AfterClose() override;
    static UIFBLogin& build(engine::Node& canvas);

private:
    bool flying_ = false;
};

// The first step of deleting the player's data: a plain question with a way back.
class UIDeleteConfirm : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIDeleteConfirm";

    engine::Button* btnClose = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* BtnBack = nullptr;

    void btnCloseClick();
    void btnYesClick();
    void start() override;
    void BeforeShow() override;
    void AfterClose() override;
    static UIDeleteConfirm& build(engine::Node& canvas);
};

// The second step: from here both buttons lead on to the countdown; nothing looks like a way back.
class UIDeleteConfirmYES : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIDeleteConfirmYES";

    engine::Button* btnOK = nullptr;
    engine::Button* btnBack = nullptr;

    void btnOKClick();
    void start() override;
    void BeforeShow() override;
    void AfterClose() override;
    static UIDeleteConfirmYES& build(engine::Node& canvas);
};
