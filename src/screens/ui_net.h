#pragma once

#include "foundation/ui_dialog.h"

#include <string>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine
class CollectBtn;

// The network message: one text and a close button, for network, store and cloud errors. Callers set
// the text, then open it.
class UINet : public VelmorGame::UIDialog {
public:
    static constexpr const char* kVideoServerMessage = "Cannot Connect to Video Server";
    static constexpr const char* kStoreMessage = "Cannot Connet to App Store";

    engine::Button* btnClose = nullptr;
    std::string information; // the text shown
    engine::Text* informationText = nullptr;

    // 1: the store message, 0: the video-server message; any other code leaves the text.
    void setInformation(int type);
    void setCustomInfomation(const std::string& info);
    void btnCloseClick();

    void start() override;
    void BeforeShow() override;
    void AfterClose() override;

    static UINet& build(engine::Node& canvas);

private:
    void showText();
};

// The protection gift: four free hints for a player low on coins, taken once per opening.
class UIProtect : public VelmorGame::UIDialog {
public:
    static constexpr int kHints = 4;

    CollectBtn* btnCollect = nullptr;
    bool canClick = false;

    void btnCollectClick();
    void start() override;
    void BeforeShow() override;
    void AfterClose() override;

    static UIProtect& build(engine::Node& canvas);
};

// The cross-promotion poster of the cross-tip days; it gives the home screen's pop-up token back.
class UICrossTip_Poster : public VelmorGame::UIDialog {
public:
    engine::Node* rectTransform = nullptr;
    engine::Button* btnClose = nullptr; // the poster's own way out

    void start() override;
    void BeforeShow() override;
    void AfterClose() override;

    static UICrossTip_Poster& build(engine::Node& canvas);
};
