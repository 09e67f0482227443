/*
 * Keeps the order book in memory and writes it whole to GameSaveData after each change. Its
 * methods reach the list through loaded(), which reads the stored book on first use, so calling
 * Init beforehand is not required. Orders enter as pending through CreateOrder and change status
 * through SetOrder. CheckOrders announces a waiting order again, with the order id as the event's
 * payload.
 */
#include "meta/shop/data_order.h"

#include "foundation/game_save_data.h"
#include "foundation/message_bus.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "meta/shop/store_item.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace Sulvaro {

namespace {
constexpr int kInkUnlocked = 4;

// Both conditions matter: an order whose product the catalogue lacks stays pending, but it is
// passed over and does not block later ones.
bool deliverable(const OrderObject& order) {
    return order.status == OrderObject::kPending && FindStoreItem(order.produceName);
}
} // namespace

void DataOrder::Init() {
    InitData();
}

void DataOrder::InitData() {
    // Must be set before anything else: with no stored book, Save below calls loaded(), which
    // would enter InitData again without end if the flag were still false.
    loaded_ = true;
    if (auto stored = GameSaveData::Instance()->Load<DataOrderSave>(SaveName)) {
        datasave = std::move(*stored);
    } else {
        datasave = DataOrderSave{};
        Save();
    }
}

// A book that was never initialised reads the stored one first, so that no write loses orders.
DataOrder::DataOrderSave& DataOrder::loaded() {
    if (!loaded_) InitData();
    return datasave;
}

void DataOrder::Save() {
    GameSaveData::Instance()->Save(SaveName, loaded());
}

std::optional<OrderObject> DataOrder::CreateOrder(const std::string& orderId,
                                                  const std::string& produceName) {
    // The id is the key of the book; refusing a second entry is what lets callers recognise a
    // repeated report.
    if (GetByOrderId(orderId)) return std::nullopt;
    OrderObject order{orderId, produceName, OrderObject::kPending};
    loaded().orderList.push_back(order);
    Save();
    return order;
}

void DataOrder::SetOrder(const std::string& orderId, int status) {
    auto& list = loaded().orderList;
    if (auto it = std::ranges::find(list, orderId, &OrderObject::orderId); it != list.end())
        it->status = status;
    // Saves even when the id was not found, in which case the list is written unchanged.
    Save();
}

std::optional<OrderObject> DataOrder::GetByOrderId(const std::string& oid) const {
    const auto& list = loaded().orderList;
    auto it = std::ranges::find(list, oid, &OrderObject::orderId);
    if (it == list.end()) return std::nullopt;
    return *it;
}

std::optional<std::string> DataOrder::DeliverableProduct(const std::string& oid) const {
    auto order = GetByOrderId(oid);
    if (!order || !deliverable(*order)) return std::nullopt;
    return order->produceName;
}

// Looks at status and name alone, so unlike deliverable() it also counts a product the catalogue
// does not know.
bool DataOrder::HasPendingOrderFor(std::string_view produceName) const {
    return std::ranges::any_of(loaded().orderList, [&](const OrderObject& o) {
        return o.status == OrderObject::kPending && o.produceName == produceName;
    });
}

void DataOrder::CheckOrders() {
    const auto& list = loaded().orderList;
    spdlog::info("CheckOrders {}", list.size());
    // Any ink bundle in the book counts, pending or delivered, so the unlock is set again from the
    // orders on each check.
    if (std::ranges::any_of(list, [](const OrderObject& o) { return IsInkBundle(o.produceName); })) {
        GameUser::Instance().inkUnlockIndex = kInkUnlocked;
        GameUser::Save();
    }
    auto first = std::ranges::find_if(list, deliverable);
    if (first == list.end()) return;
    const std::string orderId = first->orderId; // the announcement may write the book
    // One order is announced per call; further pending ones wait for a later check.
    VelmorGame::PubSub::bus().Broadcast(VelmorGame::EventDefine::PURCHASE_SUCCESS, orderId);
}

float DataOrder::calculatePhurchase() const {
    // Adds up in double to limit rounding and narrows once at the end. Orders count whatever their
    // status, and a product outside the spend table adds 0.
    double total = 0;
    for (const auto& order : loaded().orderList)
        total += SpendOf(order.produceName);
    return static_cast<float>(total);
}

} // namespace Sulvaro
