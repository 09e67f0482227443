#include "platform/local/ads_consent.h"

#include "engine/core/node.h"
#include "platform/local/ads_views.h"
#include "platform/preferences.h"

#include <utility>

namespace platform {

namespace {
constexpr unsigned kGreen = 0x2fbf8f;
constexpr unsigned kViolet = 0x7d6bf0;
constexpr unsigned kInk = 0x3a3560;
constexpr long long kUnanswered = -1;
} // namespace

LocalConsent::LocalConsent(engine::Node& host, Preferences& preferences)
    : host_(host), preferences_(preferences) {}

LocalConsent::~LocalConsent() {
    if (form_) form_->destroy();
}

void LocalConsent::update(const Update&, std::function<void(ServiceResult)> done) {
    delivery_.later([this, done] { done(delivery_.result()); });
}

bool LocalConsent::canRequestAds() const {
    return preferences_.getInt(kAnswerKey, kUnanswered) != kUnanswered;
}

std::string LocalConsent::purposeConsents() const {
    const long long answer = preferences_.getInt(kAnswerKey, kUnanswered);
    if (answer == kUnanswered) return {};
    return answer == 1 ? kPurposeAgreed : kPurposeRefused;
}

void LocalConsent::loadAndShowIfRequired(std::function<void(ServiceResult)> done) {
    if (canRequestAds() || form_) {
        delivery_.later([done] { done({}); });
        return;
    }
    pending_ = std::move(done);
    engine::Node* card = nullptr;
    form_ = &local_ads::fullScreen(host_, "LocalConsentForm", card);
    auto& title = local_ads::label(*card, "Title", "Consent form (placeholder)", 72, kInk);
    title.rect.sizeDelta = {880, 160};
    title.localPosition = {0, 380, 0};
    auto& body =
        local_ads::label(*card, "Body",
                         "May ads be personalised? This local form stands in for the ad network's own; "
                         "nothing leaves this machine.",
                         46, kInk);
    body.rect.sizeDelta = {860, 380};
    body.localPosition = {0, 90, 0};
    auto& agree = local_ads::button(*card, "btnAgree", "Agree", kGreen, [this] { answer(true); });
    agree.localPosition = {0, -230, 0};
    auto& refuse = local_ads::button(*card, "btnDisagree", "Disagree", kViolet, [this] { answer(false); });
    refuse.localPosition = {0, -400, 0};
}

void LocalConsent::answer(bool agree) {
    preferences_.setInt(kAnswerKey, agree ? 1 : 0);
    if (form_) form_->destroy();
    form_ = nullptr;
    if (auto done = std::exchange(pending_, nullptr))
        delivery_.later([this, done] { done(delivery_.result()); });
}

void LocalConsent::reset() {
    preferences_.deleteKey(kAnswerKey);
}

} // namespace platform
