#pragma once

#include "foundation/singleton.h"

#include <functional>
#include <string_view>

namespace VelmorSDK {

// Three flags the ad facade consults; while isDog is set it shows no ads.
class WatchDog : public Singleton<WatchDog> {
public:
    void awake() override { isInit = isDog = isTeu = false; }
    void CheckDog(std::string_view url, const std::function<void()>& callback);
    void ForceSetNoDog() { isDog = false; }

    bool isInit = false;
    bool isDog = false;
    bool isTeu = false;
};

} // namespace VelmorSDK
