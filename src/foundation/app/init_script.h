#pragma once

// The one-time start-up step of the app.
class InitScript {
public:
    // Data version of profiles written by this build; older ones are migrated up to it.
    static constexpr int version = 153218;
    static inline bool alreadyInited = false;

    // Limits the log to errors, leaves one finger, asks for 60 frames a second and reads the profile.
    static void InitAll();
    static constexpr int kTargetFrameRate = 60;
    static inline int targetFrameRate = 0;
    static inline bool multiTouchEnabled = true;
};
