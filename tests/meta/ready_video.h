#pragma once

#include "services/ads/ad_base.h"

// A network that always has a rewarded video loaded.
class ReadyVideo : public VelmorSDK::AdBase {
public:
    bool IsVideoLoaded() override { return true; }
};
