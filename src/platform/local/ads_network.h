#pragma once

#include "platform/services/ads.h"

#include <map>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace platform {

// An ad network on the machine: a labelled placeholder banner, an interstitial that can be closed at
// once and a skippable video of a few seconds, drawn under the host node. Every notice comes on a later
// frame; a test or the playtest can make loads fail or lag through delivery().
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr float kVideoSeconds = 3.0f;

    // `name` labels every piece ("Mediation", "Second network").
    LocalAdNetwork(std::string name, engine::Node& host);
    ~LocalAdNetwork() override;

    void start(std::function<void(std::map<std::string, bool> adapters)> done) override;
    void setListener(std::function<void(const Notice&)> listener) override {
        listener_ = std::move(listener);
    }
    void loadBanner(const std::string& unitId, BannerPosition position, const Request& request) override;
    void showBanner(bool shown) override;
    void load(Format format, const std::string& unitId, const Request& request) override;
    bool ready(Format format, const std::string& unitId) const override;
    void show(Format format, const std::string& unitId) override;
    void dispose(Format format, const std::string& unitId) override;

    Delivery& delivery() { return delivery_; }
    // Moves the video's countdown; the game's frame calls it.
    void advance(float seconds);
    bool showing() const { return full_ != nullptr; }
    // Presses the shown ad's own button: Close, or Skip while the video runs.
    void pressClose() { closeFull(); }
    const Request& lastRequest() const { return lastRequest_; }

private:
    using Key = std::pair<Format, std::string>;
    void notify(Event event, Format format, const std::string& unitId, std::string error = {});
    void buildBanner(const std::string& unitId, BannerPosition position);
    void openFull(Format format, const std::string& unitId);
    void closeFull();

    std::string name_;
    engine::Node& host_;
    Delivery delivery_;
    std::function<void(const Notice&)> listener_;
    std::set<Key> loaded_;
    Request lastRequest_;
    engine::Node* banner_ = nullptr;
    std::string bannerUnit_;
    engine::Node* full_ = nullptr;
    engine::Node* countdown_ = nullptr;
    Format fullFormat_ = Format::Interstitial;
    std::string fullUnit_;
    float videoLeft_ = 0;
};

} // namespace platform
