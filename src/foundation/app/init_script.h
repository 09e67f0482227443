#pragma once

// The one-time start-up step of the app.
class InitScript {
public:
    // Data version of profiles written by this build; older ones are migrated up to it.
    static constexpr int version = 153218;
};
