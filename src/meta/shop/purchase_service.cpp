/*
 * Carries purchases from the message bus to the store and back. A PURCHASE_REQUEST reaches
 * Request, which notes the product in asked_ and calls the store; the store's callback strikes the
 * note off and passes the outcome to answer, which records the order and broadcasts it. Underway
 * joins the two stages, open requests in asked_ and pending orders in the book.
 */
#include "meta/shop/purchase_service.h"

#include "foundation/utils.h"
#include "meta/shop/data_order.h"
#include "meta/shop/store_item.h"
#include "platform/services/store.h"
#include "services/analytics/ga_event.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace Sulvaro {

namespace {
using VelmorGame::EventDefine;

// Uses no state of the service, so a paid purchase is still recorded when its answer arrives after
// the service is gone.
void answer(const platform::Store::Purchase& purchase) {
    auto& bus = VelmorGame::PubSub::bus();
    if (purchase.cancelled) return;
    // A success without an order id is treated as a failure, since the book could not tell such
    // orders apart.
    if (!purchase.result.ok || purchase.orderId.empty()) {
        spdlog::warn("purchase of {} failed: {}", purchase.productId, purchase.result.message);
        bus.Broadcast(EventDefine::PURCHASE_FAIL);
        return;
    }
    // A store that reports an order twice is answered once.
    if (!DataOrder::Instance()->CreateOrder(purchase.orderId, purchase.productId)) return;
    VelmorGame::GAEvent::Instance()->SendSimple(VelmorGame::GAEvent::BUY_SUCCESS);
    bus.Broadcast(EventDefine::PURCHASE_SUCCESS, purchase.orderId);
}
} // namespace

PurchaseService* PurchaseService::running_ = nullptr;

PurchaseService::PurchaseService(platform::Store& store) : store_(store) {
    running_ = this;
    request_ = VelmorGame::PubSub::bus().AddListener<std::string>(
        EventDefine::PURCHASE_REQUEST, [this](const std::string& productId) { Request(productId); });
}

PurchaseService::~PurchaseService() {
    // If a newer service was created before this one is destroyed, running_ already points to the
    // newer one and must be kept.
    if (running_ == this) running_ = nullptr;
    VelmorGame::PubSub::bus().RemoveListener<std::string>(EventDefine::PURCHASE_REQUEST, request_);
}

void PurchaseService::Request(const std::string& productId) {
    // Noted before the store is called, so that an answer given within the call itself finds the
    // entry to remove.
    asked_->push_back(productId);
    store_.purchase(productId, [asked = std::weak_ptr(asked_)](const platform::Store::Purchase& purchase) {
        if (auto list = asked.lock()) {
            // Removes a single entry: after two requests for one product, the first answer leaves
            // the other still counted as under way.
            if (auto it = std::ranges::find(*list, purchase.productId); it != list->end()) list->erase(it);
        }
        // Comes after the removal, so listeners to PURCHASE_FAIL no longer find this request open;
        // on success the pending order has taken its place before the announcement.
        answer(purchase);
    });
}

bool PurchaseService::Underway(std::string_view productId) {
    if (running_ && std::ranges::find(*running_->asked_, productId) != running_->asked_->end()) return true;
    return DataOrder::Instance()->HasPendingOrderFor(productId);
}

platform::LocalStore::Describe PurchaseService::CatalogueDescription() {
    return [](const std::string& productId) -> std::optional<platform::LocalStore::Product> {
        const auto* item = FindStoreItem(productId);
        const auto* look = FindProductLook(productId);
        // A product needs both a catalogue row and a look to be described.
        if (!item || !look) return std::nullopt;
        std::string title{look->title};
        // Titles may end in a space, as "Platinum Coin Pack " does; the sheet gets them without
        // it.
        while (!title.empty() && title.back() == ' ')
            title.pop_back();
        return platform::LocalStore::Product{title, item->price};
    };
}

} // namespace Sulvaro
