#pragma once

namespace platform {
class Preferences;
}

namespace foundation {

// The device's preference store that every saved value of the game goes into. Until the app binds
// the real one, values are held in memory.
class LocalStore {
public:
    static platform::Preferences& get();
    static void bind(platform::Preferences* preferences); // nullptr: back to memory
};

} // namespace foundation
