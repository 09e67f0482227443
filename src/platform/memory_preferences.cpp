/*
 * Stores each value as one of three types and gives it back only as the type it was written with.
 * A setter replaces the old value whatever its type, and marks the store dirty even when nothing
 * differs. flush() writes nothing: it clears the mark and counts the call.
 */
#include "platform/memory_preferences.h"

namespace platform {

template <class T> std::optional<T> MemoryPreferences::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Types are not converted: after setInt, getFloat gives nullopt although hasKey is true.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

std::optional<std::string> MemoryPreferences::getString(std::string_view key) const {
    return get<std::string>(key);
}
std::optional<long long> MemoryPreferences::getInt(std::string_view key) const {
    return get<long long>(key);
}
std::optional<double> MemoryPreferences::getFloat(std::string_view key) const {
    return get<double>(key);
}

void MemoryPreferences::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string{key}, std::string{value});
    dirty_ = true;
}
void MemoryPreferences::setInt(std::string_view key, long long value) {
    values_.insert_or_assign(std::string{key}, value);
    dirty_ = true;
}
void MemoryPreferences::setFloat(std::string_view key, double value) {
    values_.insert_or_assign(std::string{key}, value);
    dirty_ = true;
}
bool MemoryPreferences::hasKey(std::string_view key) const {
    return values_.contains(key);
}
void MemoryPreferences::deleteKey(std::string_view key) {
    // Removing an absent key leaves the dirty mark alone, whereas deleteAll() sets it even on an
    // empty store.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}
void MemoryPreferences::deleteAll() {
    values_.clear();
    dirty_ = true;
}
bool MemoryPreferences::flush() {
    dirty_ = false;
    ++flushes_;
    return true;
}

} // namespace platform
