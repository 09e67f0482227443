/*
 * Runs the quit prompt that carries a promotion: uiChild stays hidden while the picture loads,
 * then one lambda reveals it and shows the dialog. SetAd has to come before ShowQuitDialog for its
 * unit to be the one shown.
 */
#include "services/ads/ui_ad_quit.h"

#include "engine/ui/text.h"
#include "foundation/sdk/velmor_utils.h"
#include "services/ads/ad_picture.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/safe_links.h"
#include "services/ads/ui_quit_window.h"

namespace VelmorSDK {

void SelfAdQuitDialog::SetAd(const SelfAdUnit& unit) {
    VelmorUtils::Log("SetAd adUnit = " + unit.assetName);
    adUnit = unit;
}

void SelfAdQuitDialog::ShowQuitDialog() {
    uiChild->setActive(false);
    auto open = [this] {
        uiChild->setActive(true);
        Show();
    };
    if (!adUnit) {
        open();
        return;
    }
    // A unit with an empty title is shown under its asset name.
    uiAdTitle->setText(adUnit->title.empty() ? adUnit->assetName : adUnit->title);
    LoadAdTexture(node(), adUnit->texture, uiAdPicture, open);
}

void SelfAdQuitDialog::OnAdClick() {
    VelmorUtils::Log("Adsdk adUnitUrl " + (adUnit ? adUnit->url : std::string{}));
    if (adUnit) OpenLink(adUnit->url);
}

void SelfAdQuitDialog::Exit() {
    Close();
    AdSdk::Instance()->SentToBack();
}

} // namespace VelmorSDK
