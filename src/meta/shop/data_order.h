#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Sulvaro {

// One purchase: 2 while paid and waiting for delivery, 3 once delivered.
struct OrderObject {
    static constexpr int kPending = 2;
    static constexpr int kDelivered = 3;

    std::string orderId;
    std::string produceName;
    int status = kPending;

    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("orderId", &OrderObject::orderId),
                          field("produceName", &OrderObject::produceName),
                          field("status", &OrderObject::status)};
    }
};

// The order book: every purchase, in the order made, never removed.
class DataOrder : public Singleton<DataOrder> {
public:
    struct DataOrderSave {
        std::vector<OrderObject> orderList;
        static constexpr auto fields() {
            return std::tuple{platform::field("orderList", &DataOrderSave::orderList)};
        }
    };
    static constexpr std::string_view SaveName = "DataOrderSave";

    void Init();
    void Save();
    // Nothing when the id is already in the book.
    std::optional<OrderObject> CreateOrder(const std::string& orderId, const std::string& produceName);
    void SetOrder(const std::string& orderId, int status);
    std::optional<OrderObject> GetByOrderId(const std::string& oid) const;
    // The product of an order that is still to be delivered and that the catalogue knows; a delivered
    // order, or one nothing could show, is never shown again.
    std::optional<std::string> DeliverableProduct(const std::string& oid) const;
    bool HasPendingOrderFor(std::string_view produceName) const;
    // Re-announces the first pending order that can be delivered; one that cannot waits for nothing.
    void CheckOrders();
    float calculatePhurchase() const;

    DataOrderSave datasave;

private:
    void InitData();
    DataOrderSave& loaded();
    const DataOrderSave& loaded() const { return const_cast<DataOrder*>(this)->loaded(); }
    bool loaded_ = false;
};

} // namespace Sulvaro
