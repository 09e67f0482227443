#pragma once

#include <string>

// The game's glue to the ad SDK: start-up, adapters by provider key and ad events to analytics.
class SDKControl {
public:
    // Developer switches read once a run from the preference store.
    static inline bool forTest = false;         // "testAd": the mediation network's published test units
    static inline bool testAdmobBiding = false; // "testAdmobBidding"
    static inline std::string testDeviceHash;
};
