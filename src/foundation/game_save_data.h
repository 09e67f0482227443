#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// One JSON record per key in the local store, without a digest. Shared by the game's and the SDK's
// save-data managers, which write into the same key space.
class KeyedSaveData {
public:
    // Nothing for a missing or empty entry, and for one that is not JSON of T's shape.
    template <class T> std::optional<T> Load(std::string_view name) const {
        std::string text = GetData(name);
        if (text.empty()) return std::nullopt;
        T value{};
        if (!platform::fromJson(text, value)) {
            logUnreadable(name, text);
            return std::nullopt;
        }
        return value;
    }
    template <class T> void Save(std::string_view name, const T& data) {
        DefaultSave(name, data);
        flush();
    }
    template <class T> void DefaultSave(std::string_view name, const T& data) {
        write(name, platform::toJson(data));
    }
    std::string GetData(std::string_view name) const;
    bool Exist(std::string_view name) const;

private:
    static void write(std::string_view name, const std::string& text);
    static void flush();
    // Keeps the text beside the record, since its owner saves defaults over it next.
    static void logUnreadable(std::string_view name, const std::string& text);
};

} // namespace foundation

class GameSaveData : public Singleton<GameSaveData>, public foundation::KeyedSaveData {};

namespace VelmorSDK {
class GameSaveData : public Singleton<GameSaveData>, public foundation::KeyedSaveData {};
} // namespace VelmorSDK
