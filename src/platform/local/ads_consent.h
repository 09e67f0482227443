#pragma once

#include "platform/services/ads.h"

#include <functional>
#include <string>

namespace platform {

class Preferences;

// The consent form on the machine: the game's consent dialog, shown through `present`. Either answer
// lets ads be requested (a refusal asks for non-personalised ones); the answer is kept in the
// preferences and the form is shown again only after reset().
class LocalConsent final : public Consent {
public:
    // Shows the form; it calls `answer` once, true when the player agrees.
    using Presenter = std::function<void(std::function<void(bool agree)> answer)>;

    static constexpr const char* kAnswerKey = "local_consent_answer"; // 1 agreed, 0 refused
    static constexpr const char* kPurposeAgreed = "1111111111";
    static constexpr const char* kPurposeRefused = "0000000000";

    LocalConsent(Preferences& preferences, Presenter present);
    ~LocalConsent() override;

    void update(const Update& update, std::function<void(ServiceResult)> done) override;
    void loadAndShowIfRequired(std::function<void(ServiceResult)> done) override;
    bool privacyOptionsRequired() const override { return required_; }
    bool canRequestAds() const override;
    void reset() override;

    void setRequired(bool required) { required_ = required; }
    Delivery& delivery() { return delivery_; }
    bool showing() const { return showing_; }
    // The consent text in the published per-purpose form, "" before an answer.
    std::string purposeConsents() const;
    void answer(bool agree);

private:
    Preferences& preferences_;
    Presenter present_;
    Delivery delivery_;
    bool required_ = true;
    bool showing_ = false;
    std::function<void(ServiceResult)> pending_;
};

} // namespace platform
