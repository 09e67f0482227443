#include "foundation/sdk/watch_dog.h"

namespace VelmorSDK {

// The address is not consulted: the check only marks itself done.
void WatchDog::CheckDog(std::string_view, const std::function<void()>& callback) {
    isInit = true;
    if (callback) callback();
}

} // namespace VelmorSDK
