/*
 * Keeps the player's consent answer in the preferences and asks for it through the presenter when
 * there is none. loadAndShowIfRequired parks the caller's callback in pending_ until answer()
 * stores the choice, and callbacks are run through delivery_.
 */
#include "platform/local/ads_consent.h"

#include "platform/preferences.h"

#include <utility>

namespace platform {

namespace {
// Differs from both stored answers, so a refusal (0) still counts as answered.
constexpr long long kUnanswered = -1;
} // namespace

LocalConsent::LocalConsent(Preferences& preferences, Presenter present)
    : preferences_(preferences), present_(std::move(present)) {}

LocalConsent::~LocalConsent() = default;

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
    // A call made while the form is up reports success without waiting for the answer.
    if (canRequestAds() || showing_) {
        delivery_.later([done] { done({}); });
        return;
    }
    if (!present_) {
        delivery_.later([done] { done(ServiceResult::failure("no consent form to show")); });
        return;
    }
    // Both are set before presenting, since the presenter may answer at once.
    pending_ = std::move(done);
    showing_ = true;
    present_([this](bool agree) { answer(agree); });
}

void LocalConsent::answer(bool agree) {
    preferences_.setInt(kAnswerKey, agree ? 1 : 0);
    showing_ = false;
    // Emptying pending_ keeps a repeated answer from completing the same call twice.
    if (auto done = std::exchange(pending_, nullptr))
        delivery_.later([this, done] { done(delivery_.result()); });
}

void LocalConsent::reset() {
    preferences_.deleteKey(kAnswerKey);
}

} // namespace platform
