/*
 * Hands out the bound preference store, or an in-memory one created on first use.
 */
#include "foundation/local_store.h"

#include "platform/memory_preferences.h"

namespace foundation {

namespace {

platform::Preferences* bound = nullptr;

platform::Preferences& memory() {
    static platform::MemoryPreferences store;
    return store;
}

} // namespace

platform::Preferences& LocalStore::get() {
    return bound ? *bound : memory();
}
void LocalStore::bind(platform::Preferences* preferences) {
    // Only the pointer is kept: the caller owns the store, and values already written elsewhere
    // are not carried over.
    bound = preferences;
}

} // namespace foundation
