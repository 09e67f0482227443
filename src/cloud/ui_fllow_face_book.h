#pragma once

#include "foundation/ui_dialog.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
} // namespace engine

// The invitation to follow the game's page for a few coins: one reward per showing, and no closing
// while the coins fly.
class UIFllowFaceBook : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIFollowFaceBook";
    static constexpr int kReward = 50;
    // The seams to the device, kept because they lie outside the game: its settings and its opener of
    // addresses. The app binds them; an unbound one is skipped.
    struct Links {
        std::string defaultPage;                         // the page's address, a setting
        std::function<void(const std::string&)> openUrl; // the system's opener
    };
    static inline Links links;

    engine::Button* btnFLow = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Node* CoinPar = nullptr;
    std::string path;
    int GetCoin = 0;
    std::function<void()> ClickCallback;
    bool canClick = false;
    bool isFLying = false;

    // An empty address stands for the default page; a missing callback keeps the earlier one.
    void Init(std::function<void()> cb, const std::string& address);
    void btnFlowClick();
    void btnCloseClick();

    void start() override;
    void BeforeShow() override;
    void AfterClose() override;
    static UIFllowFaceBook& build(engine::Node& canvas);
};
