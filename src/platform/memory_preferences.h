/*
 * Keeps texts, integers and doubles in one map, a single typed value per key, with a dirty mark
 * raised by changes and lowered by flush().
 */
#pragma once

#include "platform/preferences.h"

#include <map>
#include <string>
#include <variant>

namespace platform {

// Preferences held only in memory: for tests, and for a game that could not open its store.
class MemoryPreferences : public Preferences {
public:
    // Declaring these names hides the base class's overloads with a fallback; the
    // using-declarations below bring them back.
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<long long> getInt(std::string_view key) const override;
    std::optional<double> getFloat(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    void setInt(std::string_view key, long long value) override;
    void setFloat(std::string_view key, double value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    bool flush() override;
    bool dirty() const override { return dirty_; }

    using Preferences::getInt;
    using Preferences::getString;

    // Counts each flush() call, including those with nothing to write.
    int flushCount() const { return flushes_; }

private:
    using Value = std::variant<std::string, long long, double>;
    template <class T> std::optional<T> get(std::string_view key) const;

    // std::less<> lets lookups take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    int flushes_ = 0;
};

} // namespace platform
