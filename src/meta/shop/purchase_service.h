#pragma once

#include "foundation/message_bus.h"
#include "platform/local/store.h"

#include <string>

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
    // What the local store's sheet shows of a catalogue product.
    static platform::LocalStore::Describe CatalogueDescription();

private:
    platform::Store& store_;
    foundation::MessageBus::ListenerId request_ = 0;
};

} // namespace Sulvaro
