#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "services/ads/self_ad_wrapper.h"

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1000, 1500};
constexpr glm::vec2 kPictureSize{860, 900};
} // namespace

SelfAdInterstitial& SelfAdInterstitial::Build(engine::Node& parent) {
    auto& root = parent.addChild("UIAdsWindow");
    root.rect.stretch();
    look::backdrop(root);
    auto& panel = look::panel(root, "panel", kPanelSize);
    look::titlePill(panel, "From the makers");
    auto& dialog = root.add<SelfAdInterstitial>();
    auto& picture = look::panel(panel, "uiAdImage", kPictureSize);
    picture.localPosition = {0, 120, 0};
    dialog.uiAdImage = &picture;
    dialog.uiAdTitle = &look::label(picture, "txtTitle", "", 72, look::palette::ink);
    auto& open = look::pillButton(panel, "btnOpen", "Open", look::ButtonStyle::Go);
    open.node().localPosition = {0, -520, 0};
    open.onClick.connect([&dialog] { dialog.OnAdClick(); });
    dialog.uiCloseBtn = &look::closeButton(panel);
    dialog.uiCloseBtn->onClick.connect([&dialog] { dialog.Close(); });
    root.setActive(false);
    return dialog;
}

void SelfAdInterstitial::ShowAdInterstitial() {
    if (adUnit && uiAdTitle) uiAdTitle->setText(adUnit->title.empty() ? adUnit->assetName : adUnit->title);
    Show();
}

} // namespace VelmorSDK
