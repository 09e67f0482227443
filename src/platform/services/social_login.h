#pragma once

#include "platform/services/delivery.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The social network: login with read permissions, silent restore, and graph queries.
class SocialLogin {
public:
    struct Login {
        ServiceResult result;
        bool cancelled = false;
        std::string userId;
        std::string userName;
    };

    virtual ~SocialLogin() = default;
    virtual void logIn(const std::vector<std::string>& permissions,
                       std::function<void(const Login&)> done) = 0;
    // Restores the last login without asking; fails when there is none.
    virtual void restore(std::function<void(const Login&)> done) = 0;
    virtual void logOut() = 0;
    virtual bool loggedIn() const = 0;
    // A graph query such as "me/friends?fields=id,name"; gives the answer as JSON text.
    virtual void graph(const std::string& query,
                       std::function<void(ServiceResult, std::string json)> done) = 0;
};

} // namespace platform
