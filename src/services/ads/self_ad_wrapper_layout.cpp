/*
 * Builds the promotion dialog's nodes under a parent, fills in the pointers that its show code
 * relies on, and returns it hidden. OPEN leads to OnAdClick and the close button to Close.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "services/ads/ad_dialog_layout.h"
#include "services/ads/self_ad_wrapper.h"

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1000, 1560};
constexpr glm::vec2 kPictureSize{880, 1040};
constexpr float kTagInset = 24;
constexpr glm::vec2 kTagSize{120, 70};
} // namespace

SelfAdInterstitial& SelfAdInterstitial::Build(engine::Node& parent) {
    auto& root = layout::Frame(parent, "UIAdsWindow", kPanelSize, "FROM THE MAKERS");
    auto& panel = layout::PanelOf(root);
    auto& dialog = root.add<SelfAdInterstitial>();
    // PictureWell fills uiAdImage through its last argument, so it must run before the tag is
    // placed inside that node.
    dialog.uiAdPicture = &layout::PictureWell(panel, "uiAdImage", kPictureSize, {0, 150}, dialog.uiAdImage);
    auto& tag = look::place(*dialog.uiAdImage, "uiAdTag", kTagSize, {1, 1}, {-kTagInset, -kTagInset});
    look::panel(tag, "pill", kTagSize);
    look::label(tag, "Text", "Ad", look::type::caption, look::palette::inkSoft);
    dialog.uiAdTag = &tag;
    // Measured from the panel's centre: 110 tall at -470, the title spans -415 to -525, above the
    // panel's bottom edge at -780.
    auto& title = look::place(panel, "txtTitle", {880, 110}, {0.5f, 0.5f}, {0, -470});
    dialog.uiAdTitle = &look::label(title, "Text", "", look::type::title, look::palette::ink);
    auto& open = look::pillButton(panel, "btnOpen", "OPEN", look::ButtonStyle::Go);
    open.node().localPosition = {0, -630, 0};
    open.onClick.connect([&dialog] { dialog.OnAdClick(); });
    dialog.uiCloseBtn = &look::closeButton(panel);
    dialog.uiCloseBtn->onClick.connect([&dialog] { dialog.Close(); });
    root.setActive(false);
    return dialog;
}

} // namespace VelmorSDK
