#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "services/ads/self_ad_wrapper.h"

#include <filesystem>

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1000, 1560};
constexpr glm::vec2 kPictureSize{880, 1040};
constexpr float kPictureInset = 24;
} // namespace

SelfAdInterstitial& SelfAdInterstitial::Build(engine::Node& parent) {
    auto& root = parent.addChild("UIAdsWindow");
    root.rect.stretch();
    look::backdrop(root);
    auto& panel = look::panel(root, "panel", kPanelSize);
    look::titlePill(panel, "From the makers");
    auto& dialog = root.add<SelfAdInterstitial>();
    auto& picture = look::place(panel, "uiAdImage", kPictureSize, {0.5f, 0.5f}, {0, 150});
    look::panel(picture, "well", kPictureSize);
    auto& art = look::place(picture, "picture", kPictureSize - 2 * kPictureInset);
    dialog.uiAdPicture = &art.add<engine::Image>();
    dialog.uiAdPicture->preserveAspect = true;
    dialog.uiAdPicture->raycastTarget = false;
    dialog.uiAdImage = &picture;
    auto& title = look::place(panel, "txtTitle", {880, 110}, {0.5f, 0.5f}, {0, -470});
    dialog.uiAdTitle = &look::label(title, "Text", "", look::type::title, look::palette::ink);
    auto& open = look::pillButton(panel, "btnOpen", "Open", look::ButtonStyle::Go);
    open.node().localPosition = {0, -630, 0};
    open.onClick.connect([&dialog] { dialog.OnAdClick(); });
    dialog.uiCloseBtn = &look::closeButton(panel);
    dialog.uiCloseBtn->onClick.connect([&dialog] { dialog.Close(); });
    root.setActive(false);
    return dialog;
}

void SelfAdInterstitial::ShowAdInterstitial() {
    if (adUnit && uiAdTitle) uiAdTitle->setText(adUnit->title.empty() ? adUnit->assetName : adUnit->title);
    // A picture that is not on disk leaves the well empty; the dialog opens all the same.
    std::error_code ec;
    if (adUnit && uiAdPicture && !adUnit->texture.empty() &&
        std::filesystem::is_regular_file(adUnit->texture, ec))
        uiAdPicture->setSprite(adUnit->texture);
    Show();
}

} // namespace VelmorSDK
