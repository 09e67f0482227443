/*
 * Imitates an ad network with placeholder panels built under the host node. A load marks its
 * format and unit as loaded, show() uses that mark up and opens the cover, and closing the cover
 * lets the next ad be shown. Calls change the state or the screen, while the listener hears of it
 * through delivery_, so it does not run inside the call that caused the notice. A rewarded ad also
 * counts down from kVideoSeconds, moved by a component on its cover.
 */
#include "platform/local/ads_network.h"

#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "platform/local/ads_views.h"

#include <cmath>
#include <fmt/format.h>

namespace platform {

namespace {
constexpr unsigned kGreen = 0x2fbf8f;
constexpr unsigned kViolet = 0x7d6bf0;
constexpr unsigned kGold = 0xffc933;
constexpr unsigned kInk = 0x3a3560;
constexpr unsigned kCream = 0xfffaf0;
constexpr float kBannerHeight = 120;
constexpr glm::vec2 kTagSize{120, 64};
constexpr float kTagText = 40;
constexpr float kTitleSize = 72;
constexpr float kBodySize = 48;

// Moves the video's countdown with the frames while the cover is up.
class VideoClock final : public engine::Component {
public:
    explicit VideoClock(LocalAdNetwork& network) : network_(network) {}
    void update(float dt) override { network_.advance(dt); }

private:
    LocalAdNetwork& network_;
};
// The gold "AD" mark every local ad carries.
engine::Node& tag(engine::Node& parent) {
    auto& t = local_ads::panel(parent, "Tag", kGold);
    t.rect.sizeDelta = kTagSize;
    local_ads::label(t, "Label", "AD", kTagText, kInk).rect.stretch();
    return t;
}
} // namespace

LocalAdNetwork::LocalAdNetwork(std::string name, engine::Node& host) : name_(std::move(name)), host_(host) {}

// The nodes belong to the host's tree, and the cover's clock and close button hold this object, so
// they must not outlive it.
LocalAdNetwork::~LocalAdNetwork() {
    if (banner_) banner_->destroy();
    if (full_) full_->destroy();
}

void LocalAdNetwork::start(std::function<void(std::map<std::string, bool>)> done) {
    delivery_.later([done] { done({{"local", true}}); });
}

void LocalAdNetwork::notify(Event event, Format format, const std::string& unitId, std::string error) {
    if (!listener_) return;
    Notice notice;
    notice.event = event;
    notice.format = format;
    notice.unitId = unitId;
    notice.error = std::move(error);
    // A copy is called, so a listener may replace itself through setListener while it is running.
    auto listener = listener_;
    listener(notice);
}

// The request is remembered at once, even when the load later fails. The outcome is settled only
// at delivery, where an empty unit id counts as a failure.
void LocalAdNetwork::load(Format format, const std::string& unitId, const Request& request) {
    lastRequest_ = request;
    delivery_.later([this, format, unitId] {
        const auto result =
            delivery_.result(unitId.empty() ? ServiceResult::failure("no unit id") : ServiceResult{});
        // Recorded before the notice, so a listener may call show() straight from Loaded. Loading
        // the same unit twice leaves one entry, good for one showing.
        if (result.ok) loaded_.insert({format, unitId});
        notify(result.ok ? Event::Loaded : Event::FailedToLoad, format, unitId, result.message);
    });
}

void LocalAdNetwork::loadBanner(const std::string& unitId, BannerPosition position, const Request& request) {
    lastRequest_ = request;
    delivery_.later([this, unitId, position] {
        const auto result =
            delivery_.result(unitId.empty() ? ServiceResult::failure("no unit id") : ServiceResult{});
        if (result.ok) buildBanner(unitId, position);
        notify(result.ok ? Event::Loaded : Event::FailedToLoad, Format::Banner, unitId, result.message);
    });
}

void LocalAdNetwork::buildBanner(const std::string& unitId, BannerPosition position) {
    // Read before the old banner goes: a reload keeps the banner visible or hidden as it was, and
    // a first banner starts hidden until showBanner(true).
    const bool wasShown = banner_ && banner_->activeSelf();
    if (banner_) banner_->destroy();
    auto& b = local_ads::panel(host_, "LocalBanner", kInk, 0.92f);
    // The anchors and the pivot share this height, 1 for the top and 0 for the bottom, so the
    // strip spans the host's width and grows inward from its edge.
    const float edge = position == BannerPosition::Top ? 1.0f : 0.0f;
    b.rect.anchorMin = {0, edge};
    b.rect.anchorMax = {1, edge};
    b.rect.pivot = {0.5f, edge};
    b.rect.sizeDelta = {0, kBannerHeight};
    tag(b).localPosition = {-420, 0, 0};
    auto& text = local_ads::label(b, "Label", fmt::format("Test banner \u00b7 {}", name_), kBodySize, kCream);
    text.rect.sizeDelta = {700, kBannerHeight};
    text.localPosition = {60, 0, 0};
    b.setActive(wasShown);
    banner_ = &b;
    bannerUnit_ = unitId;
}

void LocalAdNetwork::showBanner(bool shown) {
    if (banner_) banner_->setActive(shown);
}

// Nothing is ready while a full-screen ad is up, which keeps two covers from being opened
// together.
bool LocalAdNetwork::ready(Format format, const std::string& unitId) const {
    return loaded_.count({format, unitId}) > 0 && !full_;
}

void LocalAdNetwork::dispose(Format format, const std::string& unitId) {
    loaded_.erase({format, unitId});
    // The banner goes only when it shows this very unit; disposing of another banner unit leaves
    // it standing.
    if (format == Format::Banner && banner_ && unitId == bannerUnit_) {
        banner_->destroy();
        banner_ = nullptr;
    }
}

// Does nothing, and sends no notice, unless the unit is ready. Showing uses the load up, so the
// same unit must be loaded again before its next showing.
void LocalAdNetwork::show(Format format, const std::string& unitId) {
    if (!ready(format, unitId)) return;
    loaded_.erase({format, unitId});
    openFull(format, unitId);
    delivery_.later([this, format, unitId] {
        notify(Event::Opened, format, unitId);
        notify(Event::Impression, format, unitId);
    });
}

void LocalAdNetwork::openFull(Format format, const std::string& unitId) {
    engine::Node* card = nullptr;
    const bool video = format == Format::Rewarded;
    auto& cover = local_ads::fullScreen(host_, video ? "LocalVideo" : "LocalInterstitial", card);
    tag(*card).localPosition = {0, 470, 0};
    auto& title = local_ads::label(*card, "Title", video ? "Placeholder video" : "Placeholder interstitial",
                                   kTitleSize, kInk);
    title.rect.sizeDelta = {880, 160};
    title.localPosition = {0, 360, 0};
    auto& body = local_ads::label(
        *card, "Body", fmt::format("{} \u00b7 a local test ad, nothing is shown", name_), kBodySize, kInk);
    body.rect.sizeDelta = {880, 200};
    body.localPosition = {0, 140, 0};
    if (!video) {
        // Stands where a real ad's picture would be.
        auto& art = local_ads::panel(*card, "Art", kViolet);
        art.rect.sizeDelta = {640, 300};
        art.localPosition = {0, -90, 0};
        auto& sun = local_ads::panel(art, "Sun", kGold);
        sun.rect.sizeDelta = {180, 180};
        // Half of the 180 side, which rounds the square into a circle.
        sun.get<engine::Shape>()->radii = engine::CornerRadii::all(90);
    }
    if (video) {
        // Left empty here; the advance(0) at the end writes the first text.
        countdown_ = &local_ads::label(*card, "Countdown", "", kTitleSize, kViolet);
        countdown_->rect.sizeDelta = {880, 140};
        countdown_->localPosition = {0, -60, 0};
        videoLeft_ = kVideoSeconds;
        cover.add<VideoClock>(*this);
    }
    auto& close = local_ads::button(*card, "btnClose", video ? "Skip" : "Close", video ? kViolet : kGreen,
                                    [this] { closeFull(); });
    close.localPosition = {0, -380, 0};
    full_ = &cover;
    fullFormat_ = format;
    fullUnit_ = unitId;
    // Writes "Reward in 3 s" before the first frame. It must follow the assignments above, because
    // advance() returns early without full_ and the rewarded format.
    if (video) advance(0);
}

void LocalAdNetwork::advance(float seconds) {
    // Once the countdown has reached zero, later frames stop here, so the reward is given once per
    // video.
    if (!full_ || fullFormat_ != Format::Rewarded || videoLeft_ <= 0) return;
    videoLeft_ -= seconds;
    if (videoLeft_ > 0) {
        // Rounded up, so 2.4 s left reads 3 and the last second reads 1; 0 is not shown.
        if (auto* text = countdown_->get<engine::Text>())
            text->setText(fmt::format("Reward in {} s", static_cast<int>(std::ceil(videoLeft_))));
        return;
    }
    if (auto* text = countdown_->get<engine::Text>()) text->setText("Reward earned");
    // Copied because another ad may have replaced fullUnit_ by the time the notices are delivered.
    const std::string unit = fullUnit_;
    delivery_.later([this, unit] {
        notify(Event::Reward, Format::Rewarded, unit);
        notify(Event::Completed, Format::Rewarded, unit);
    });
    // Only the label changes from Skip; the button still runs closeFull().
    if (auto* close = full_->find("Card/btnClose/Label"))
        if (auto* text = close->get<engine::Text>()) text->setText("Close");
}

// Skipping a video early sends Closed with no Reward, while a finished one has already queued
// Reward and Completed. With full_ cleared, another loaded unit is ready at once, even before the
// Closed notice arrives. A second call finds no cover and does nothing.
void LocalAdNetwork::closeFull() {
    if (!full_) return;
    full_->destroy();
    full_ = nullptr;
    countdown_ = nullptr;
    const Format format = fullFormat_;
    const std::string unit = fullUnit_;
    delivery_.later([this, format, unit] { notify(Event::Closed, format, unit); });
}

} // namespace platform
