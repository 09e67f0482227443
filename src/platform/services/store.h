#pragma once

#include "platform/services/delivery.h"

#include <functional>
#include <string>

namespace platform {

// The in-app purchase store: one request, one answer.
class Store {
public:
    struct Purchase {
        ServiceResult result;
        bool cancelled = false;
        std::string productId;
        std::string orderId; // set on success
    };

    virtual ~Store() = default;
    virtual void purchase(const std::string& productId, std::function<void(const Purchase&)> done) = 0;
};

} // namespace platform
