#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's key-value store of texts and numbers. Changes are held in memory and reach the disk
// atomically at flush(); the frame loop flushes at the end of every frame that changed something.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual std::optional<long long> getInt(std::string_view key) const = 0;
    virtual std::optional<double> getFloat(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void setInt(std::string_view key, long long value) = 0;
    virtual void setFloat(std::string_view key, double value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Writes pending changes; false (and a logged error) when the disk refused them.
    virtual bool flush() = 0;
    virtual bool dirty() const = 0;

    std::string getString(std::string_view key, std::string_view fallback) const {
        return getString(key).value_or(std::string{fallback});
    }
    long long getInt(std::string_view key, long long fallback) const {
        return getInt(key).value_or(fallback);
    }
};

} // namespace platform
