/*
 * Turns one promotion unit into a full-screen dialog and reports its opening and closing through
 * the ad callback. Init hands the config's addresses to the shared SelfAd; ShowInterstitial takes
 * a unit from it, builds a dialog if none is alive and lets that dialog load the picture before it
 * opens. Closing travels back over the message bus, where the wrapper's listener turns
 * SELFAD_CLOSED into ad_closed. Init has to come before ShowInterstitial, which does nothing while
 * selfAd is null.
 */
#include "services/ads/self_ad_wrapper.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/message_bus.h"
#include "foundation/sdk/velmor_utils.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_picture.h"
#include "services/ads/safe_links.h"

namespace VelmorSDK {

SelfAdWrapper::~SelfAdWrapper() {
    // The listener holds this wrapper's pointer, so it has to go before the wrapper does; an id of
    // 0 means none was registered.
    if (closedId_) PubSub::bus().RemoveListener<>(SelfAdInterstitial::SELFAD_CLOSED, closedId_);
}

void SelfAdWrapper::ChangeParent(engine::NodeHandle go) {
    AdBase::ChangeParent(go);
    canvasGo = go;
}

void SelfAdWrapper::Init(engine::NodeHandle go, AdConfig* conf, bool gdprState, EventCallback callback) {
    // Registering only while the id is 0 keeps a second Init from reporting one close twice.
    if (!closedId_)
        closedId_ = PubSub::bus().AddListener<>(SelfAdInterstitial::SELFAD_CLOSED,
                                                [this] { SafeCallback(ad_closed); });
    std::string confUrl, iconUrl, picUrl;
    if (!conf) {
        eventCallback = std::move(callback); // its closes are still reported
    } else {
        AdBase::Init(go, conf, gdprState, std::move(callback));
        // A key that is absent leaves its string empty, and SelfAd is still initialised with it.
        for (const auto& [key, value] : conf->GetOwnOpts()) {
            if (key == "conf") confUrl = value;
            if (key == "icon_url") iconUrl = value;
            if (key == "pic_url") picUrl = value;
        }
    }
    canvasGo = go;
    VelmorUtils::Log("AdSdk selfad wrapper Init confUrl: " + confUrl);
    VelmorUtils::Log("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    VelmorUtils::Log("AdSdk selfad wrapper Init picUrl: " + picUrl);
    selfAd = SelfAd::Instance();
    selfAd->Init(confUrl, iconUrl, picUrl);
}

bool SelfAdWrapper::IsInterstitalLoaded() {
    return selfAd && selfAd->IsShowAd();
}

void SelfAdWrapper::ShowInterstitial() {
    VelmorUtils::Log("SelfAdWrapper ShowInterstitial");
    if (selfAd) ShowInterstitial(selfAd->GetAvaiableAd("interstitial", true));
}

void SelfAdWrapper::ShowInterstitial(const std::optional<SelfAdUnit>& adUnit) {
    // AfterClose destroys the dialog's node, so the handle, not the raw uiInterstitial pointer,
    // decides whether to build again.
    if (!dialogNode_ && canvasGo) {
        uiInterstitial = &SelfAdInterstitial::Build(*canvasGo.get());
        dialogNode_ = uiInterstitial->node().handle();
    }
    if (!adUnit || !dialogNode_) return;
    uiInterstitial->SetAd(*adUnit);
    SafeCallback(ad_will_open);
    uiInterstitial->ShowAdInterstitial();
}

void SelfAdInterstitial::SetAd(const SelfAdUnit& unit) {
    VelmorUtils::Log("SetAd adUnit = " + unit.assetName);
    adUnit = unit;
}

void SelfAdInterstitial::ShowAdInterstitial() {
    uiAdImage->setActive(false);
    uiAdTag->setActive(false);
    uiCloseBtn->node().setActive(false);
    if (!adUnit) {
        // With no unit there is no picture to wait for, so the dialog opens at once.
        Open();
        return;
    }
    uiAdTitle->setText(adUnit->title.empty() ? adUnit->assetName : adUnit->title);
    LoadAdTexture(node(), adUnit->texture, uiAdPicture, [this] { Open(); });
}

void SelfAdInterstitial::Open() {
    uiAdImage->setActive(true);
    uiCloseBtn->node().setActive(true);
    Show();
}

void SelfAdInterstitial::OnAdClick() {
    VelmorUtils::Log("Adsdk adUnitUrl " + (adUnit ? adUnit->url : std::string{}));
    if (!adUnit) return;
    PubSub::bus().Broadcast("selfAdIconClick", *adUnit);
    VelmorUtils::Log("adUnit not is null");
    OpenLink(adUnit->url);
}

void SelfAdInterstitial::update(float dt) {
    UIDialog::update(dt);
    auto* input = engine::Input::current();
    // Back is ignored unless the dialog is active and IDLE, so a press in another state does not
    // call Close.
    if (input && input->backPressed() && node().activeInHierarchy() && state() == ReadyState::IDLE) Close();
}

void SelfAdInterstitial::AfterClose() {
    PubSub::bus().Broadcast(SELFAD_CLOSED);
    node().destroy();
}

} // namespace VelmorSDK
