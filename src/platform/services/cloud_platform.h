#pragma once

#include "platform/services/delivery.h"

#include <functional>
#include <string>

namespace platform {

// The cloud application platform's start: the dependency check and the anonymous sign-in.
class CloudPlatform {
public:
    enum class Dependencies {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailableUpdating,
        UnavailableOther
    };
    enum class LogLevel { Verbose, Debug, Info, Warning, Error };

    virtual ~CloudPlatform() = default;
    virtual void checkDependencies(std::function<void(Dependencies)> done) = 0;
    virtual void setLogLevel(LogLevel level) = 0;
    // Gives the signed-in user's id on success.
    virtual void signInAnonymously(std::function<void(ServiceResult, std::string userId)> done) = 0;
};

} // namespace platform
