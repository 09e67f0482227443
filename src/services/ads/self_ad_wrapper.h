#pragma once

#include "foundation/sdk/sdk_dialog.h"
#include "services/ads/ad_base.h"
#include "services/ads/self_ad.h"

#include <optional>

namespace engine {
class Text;
class Button;
class Image;
} // namespace engine

namespace VelmorSDK {

// The full-screen promotion of one app; opens its store page when pressed.
class SelfAdInterstitial : public UIDialog {
public:
    static constexpr const char* SELFAD_CLOSED = "SELFAD_CLOSED";
    static SelfAdInterstitial& Build(engine::Node& parent);

    void SetAd(const SelfAdUnit& adUnit);
    // Loads the unit's picture first; the dialog opens once the load has ended, with or without it.
    void ShowAdInterstitial();
    void OnAdClick();
    void AfterClose() override;
    // The back key closes it, as its close button does.
    void update(float dt) override;

    engine::Node* uiAdImage = nullptr;
    engine::Image* uiAdPicture = nullptr;
    engine::Node* uiAdTag = nullptr;
    engine::Text* uiAdTitle = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    std::optional<SelfAdUnit> adUnit;

private:
    void Open();
};

// A promotion dialog kind of its own name; it adds nothing to the full-screen picture.
class AdOwn : public SelfAdInterstitial {};

// The provider "own": the maker's own apps as one more network.
class SelfAdWrapper : public AdBase {
public:
    ~SelfAdWrapper() override;
    std::string ToString() const override { return "own"; }
    void ChangeParent(engine::NodeHandle go) override;
    void Init(engine::NodeHandle go, AdConfig* conf, bool gdprState, EventCallback callback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial() override;
    void ShowInterstitial(const std::optional<SelfAdUnit>& adUnit);
    bool IsBannerLoaded() override { return false; }
    bool IsInterstitalLoaded() override;

    SelfAd* selfAd = nullptr;
    engine::NodeHandle canvasGo;
    SelfAdInterstitial* uiInterstitial = nullptr;

private:
    unsigned long long closedId_ = 0;
    engine::NodeHandle dialogNode_;
};

} // namespace VelmorSDK
