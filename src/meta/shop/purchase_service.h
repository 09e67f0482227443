#pragma once

#include "foundation/message_bus.h"
#include "platform/local/store.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sulvaro {

// Carries "purchase_request" to the store. A paid purchase is recorded as pending in the order book
// before "purchase_success" announces it, so that a crash in between loses nothing; a failure sends
// "purchase_fail"; a purchase the player cancelled sends nothing.
class PurchaseService {
public:
    explicit PurchaseService(platform::Store& store);
    ~PurchaseService();
    PurchaseService(const PurchaseService&) = delete;
    PurchaseService& operator=(const PurchaseService&) = delete;

    void Request(const std::string& productId);
    // A purchase of the product is under way: asked of the running service's store and not yet
    // answered, or paid and not yet delivered.
    static bool Underway(std::string_view productId);
    // What the local store's sheet shows of a catalogue product.
    static platform::LocalStore::Describe CatalogueDescription();

private:
    platform::Store& store_;
    foundation::MessageBus::ListenerId request_ = 0;
    // One product id per request the store has still to answer; the answer may outlive the service.
    std::shared_ptr<std::vector<std::string>> asked_ = std::make_shared<std::vector<std::string>>();
    static PurchaseService* running_;
};

} // namespace Sulvaro
