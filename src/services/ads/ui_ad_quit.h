#pragma once

#include "foundation/sdk/sdk_dialog.h"
#include "services/ads/self_ad.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace VelmorSDK {

// Asks before leaving, with a picture of one of the maker's apps that opens its store page.
class SelfAdQuitDialog : public UIDialog {
public:
    static constexpr const char* kName = "UIAdQuit";
    static SelfAdQuitDialog& Build(engine::Node& parent);

    void SetAd(const SelfAdUnit& adUnit);
    // Loads the picture first; the dialog opens once the load has ended, with or without it.
    void ShowQuitDialog();
    void OnAdClick();
    // Closes and sends the app to the background.
    void Exit();

    engine::Node* uiAdImage = nullptr;
    engine::Image* uiAdPicture = nullptr;
    engine::Text* uiAdTitle = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    engine::Button* uiMoreBtn = nullptr;
    engine::Button* uiExitBtn = nullptr;
    engine::Node* uiChild = nullptr;
    std::optional<SelfAdUnit> adUnit;
};

} // namespace VelmorSDK
