#pragma once

#include "platform/services/analytics.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace platform {

// All four analytics services on the machine itself: one JSON line per record appended to a file in
// the data folder, which is rolled over to "<file>.old" when it would pass its cap. Nothing leaves
// the machine. The latest records are also kept until drain() (playtest's dump); a game that never
// drains keeps no more than kKeptRecords of them. A first event is kept once per device: the names
// already kept are listed beside the records, so later launches and rolled-over files drop repeats.
class LocalAnalytics final : public EventAnalytics,
                             public GameAnalytics,
                             public Attribution,
                             public AppAnalytics {
public:
    static constexpr std::size_t kKeptRecords = 4096;

    explicit LocalAnalytics(std::filesystem::path file, std::uintmax_t capBytes = kDefaultCap);

    // Records since the last drain, each a JSON object {"service", "name", "params"[, "kind"]}, where
    // service is "event", "user", "game", "app" or "attribution".
    std::vector<std::string> drain();
    const std::filesystem::path& file() const { return file_; }

    void calibrateTime() override {}
    std::string deviceId() const override { return deviceId_; }
    std::string distinctId() const override { return accountId_.empty() ? deviceId_ : accountId_; }
    void login(const std::string& accountId) override { accountId_ = accountId; }
    void setSuperProperty(const std::string& key, const AnalyticsValue& value) override;
    void enableAutoEvents(int kinds) override { autoEvents_ = kinds; }
    void userProperty(PropertyWrite write, const std::string& key, const AnalyticsValue& value) override;
    void track(const std::string& name, const AnalyticsProps& props) override;
    void trackKeyed(KeyedEvent kind, const std::string& name, const std::string& eventId,
                    const AnalyticsProps& props) override;

    void progression(Progression status, const std::string& levelId) override;
    void progression(Progression status, const std::string& levelId, int score) override;
    void design(const std::string& name) override;
    void design(const std::string& name, float value) override;
    void resource(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                  const std::string& itemId) override;
    void business(const std::string& currency, int amountCents, const std::string& itemType,
                  const std::string& itemId, const std::string& cartType) override;
    void customDimension(int slot, const std::string& value) override;

    void start(const AttributionSetup& setup) override;
    void sendEvent(const std::string& name, const AnalyticsTexts& values) override;
    void logEvent(const std::string& name, const AnalyticsTexts& params) override;
    void adRevenue(const std::string& network, double value, const std::string& currency,
                   const AnalyticsTexts& extra) override;

    static constexpr std::uintmax_t kDefaultCap = 4u << 20;
    static constexpr const char* kFileName = "analytics.jsonl";

private:
    void append(std::string line);
    // Whether this device has not kept the first event yet; if so, it is remembered as kept.
    bool firstTimeOf(const std::string& eventId);

    std::filesystem::path file_;
    std::uintmax_t cap_;
    std::string deviceId_;
    std::string accountId_;
    int autoEvents_ = 0;
    std::filesystem::path firstsFile_;
    std::set<std::string> firsts_;
    std::deque<std::string> pending_;
};

} // namespace platform
