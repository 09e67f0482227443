#pragma once

#include "engine/core/node.h"
#include "platform/services/delivery.h"
#include "platform/services/store.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Preferences;

// The store on this machine: a sheet names the product and its price, says that no money is charged,
// and answers Buy or Cancel. Order ids count up in the preferences, so they stay unique across runs.
class LocalStore : public Store {
public:
    struct Product {
        std::string title;
        float price = 0;
    };
    using Describe = std::function<std::optional<Product>(const std::string& productId)>;

    static constexpr const char* kSheetName = "StoreSheet";
    static constexpr const char* kOrderCounterKey = "LocalStore.lastOrder";

    // The sheet is drawn under `overlay`, above the game.
    LocalStore(Preferences& preferences, engine::Node& overlay, Describe describe);
    ~LocalStore() override;

    // An unknown product and a request while the sheet is open fail at once (on the next frame).
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override;
    bool sheetOpen() const;
    // What the buttons do; tests and the sheet share them.
    void buy();
    void cancel();

    Delivery& delivery() { return delivery_; }

private:
    void openSheet(const Product& product);
    void finish(const Purchase& purchase);
    std::string nextOrderId();

    Preferences& preferences_;
    engine::NodeHandle overlay_;
    Describe describe_;
    Delivery delivery_;
    engine::NodeHandle sheet_;
    std::string productId_;
    std::function<void(const Purchase&)> done_;
};

} // namespace platform
