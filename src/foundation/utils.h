#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class ClipAnimation;
class Node;
class NodeHandle;
class Routine;
} // namespace engine

namespace foundation {

// One implementation behind the twin utility classes of the game library and the SDK.
class SharedUtils {
public:
    // A signed 32-bit decimal read from the whole text (blanks around it and one sign allowed);
    // `defVal` for anything else, an absent text included. Never depends on the locale.
    static std::int32_t ParserInt(std::string_view text, std::int32_t defVal);
    static std::int32_t ParserInt(std::nullopt_t, std::int32_t defVal) { return defVal; }

    // 32 lower-case hexadecimal digits of the MD5 of the bytes.
    static std::string Md5Sum(std::string_view strToEncrypt) { return Md5Sum({strToEncrypt}); }
    // Of the parts one after the other, without joining them first.
    static std::string Md5Sum(std::initializer_list<std::string_view> parts);

    // Installed applications; a desktop has none to report.
    static std::vector<std::string>& GetAllPackages();
    static bool IsPackageInstalled(std::string_view packageName);

protected:
    static std::vector<std::string> allInstalledPackages;
};

// An enumeration's members by name and value, so that one can be read from a number or a name. An
// enumeration takes part by specialising this with `members`, an array of {name, member}.
template <class T> struct EnumMembers;
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumMembers<T>::members;
};

// The member's name; its number for a value that is no member.
template <NamedEnum T> std::string EnumName(T value) {
    for (const auto& [name, member] : EnumMembers<T>::members) {
        if (member == value) return std::string{name};
    }
    return std::to_string(static_cast<long long>(value));
}

} // namespace foundation

namespace VelmorGame {

// Names of the game bus's messages, and the kinds of a debug line.
class EventDefine {
public:
    static constexpr std::string_view PURCHASE_REQUEST = "purchase_request";
    static constexpr std::string_view PURCHASE_SUCCESS = "purchase_success";
    static constexpr std::string_view PURCHASE_FAIL = "purchase_fail";

    enum class DebugType : std::int32_t {
        DATA_ACCESS = 0,
        DATA_INFO = 1,
        DATA_ERROR = 2,
        GAMEPLAY_INFO = 3,
        STAT_INFO = 4
    };
};

} // namespace VelmorGame

template <> struct foundation::EnumMembers<VelmorGame::EventDefine::DebugType> {
    using DebugType = VelmorGame::EventDefine::DebugType;
    static constexpr std::pair<std::string_view, DebugType> members[] = {
        {"DATA_ACCESS", DebugType::DATA_ACCESS},
        {"DATA_INFO", DebugType::DATA_INFO},
        {"DATA_ERROR", DebugType::DATA_ERROR},
        {"GAMEPLAY_INFO", DebugType::GAMEPLAY_INFO},
        {"STAT_INFO", DebugType::STAT_INFO}};
};

namespace VelmorGame {

class Utils : public foundation::SharedUtils {
public:
    static std::string DebugLine(EventDefine::DebugType type, std::string_view info);
    static void DebugLog(EventDefine::DebugType type, std::string_view info);

    // Whole seconds since 1970-01-01 00:00 of the UTC (or local wall-clock) reading, in 32 bits.
    static std::int32_t GetTimeStamp(bool isUtc);
    static std::int32_t GetUnixTime() { return GetTimeStamp(true); }

    static std::int32_t GetRandomInt(std::int32_t max); // [0, max)
    template <class T> static void Shuffle(std::vector<T>& list) {
        auto n = static_cast<std::int32_t>(list.size());
        while (n > 1) {
            std::int32_t k = GetRandomInt(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    template <class T> static std::vector<T> RemoveAt(const std::vector<T>& arr, std::int32_t index) {
        std::vector<T> out = arr;
        if (index >= 0 && static_cast<std::size_t>(index) < out.size()) out.erase(out.begin() + index);
        return out;
    }

    static std::string FormatTime(std::int32_t time); // "02:05"
    static std::string FormatN0(long long value);     // "1,234"
    static std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view paramStr);
    static std::vector<std::string> SplitStr(std::string_view str); // empty parts kept

    static void SetDataPath(std::string path);
    std::string GetDataPath() const;
    static void CreateFolder(const std::string& path);
    static bool CreateFile(const std::string& filePath, std::string_view content);
    static bool isFileExists(const std::string& path);
    static void DeleteFile(const std::string& fileName);
    static bool CopyFile(const std::string& fromPath, const std::string& toPath);

    template <class T> static std::string JoinToString(const std::vector<T>& l, std::string_view c) {
        std::string out;
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (i) out += c;
            if constexpr (std::is_convertible_v<const T&, std::string_view>)
                out += l[i];
            else
                out += std::to_string(l[i]);
        }
        return out;
    }

    // The member with that number, or with exactly that name; `defaultValue` when there is none.
    template <foundation::NamedEnum T> static T ToEnum(std::int32_t value, T defaultValue) {
        for (const auto& [name, member] : foundation::EnumMembers<T>::members) {
            if (static_cast<long long>(member) == value) return member;
        }
        return defaultValue;
    }
    template <foundation::NamedEnum T> static T ToEnum(std::string_view value, T defaultValue) {
        for (const auto& [name, member] : foundation::EnumMembers<T>::members) {
            if (name == value) return member;
        }
        return defaultValue;
    }

    // Loads a picture file into the image on `uiImage`, as a routine for the caller to start:
    // "file:///" goes before a bare path. The load's error text is logged; the picture is set only
    // when it came.
    static engine::Routine SetTexture(engine::NodeHandle uiImage, std::string textureLocalUrl);

    // Animation helpers. A wait is bound to `owner` and ends with it.
    static void WaitFor(engine::Node& owner, float time, std::function<void()> cb);
    static engine::Routine DoWaitFor(float time, std::function<void()> cb);
    static void PlayAnim(engine::Animator& anim, std::string_view clip, int layer, std::function<void()> cb);
    static void PlayAnim(engine::ClipAnimation& anim, std::string_view clip, std::function<void()> cb);
    static void PlayAnims(engine::ClipAnimation& anim, std::string_view clip, float time, float speed);
    static void ShowFirstFrame(engine::ClipAnimation& anim);
    static void ShowFirstFrame(engine::ClipAnimation& anim, std::string_view clip);
    static void ShowFirstFrame(engine::Animator& anim, std::string_view clip);

    // The screen's sides in pixels, whatever its orientation.
    static void SetScreenSize(int width, int height);
    static float GetScreenHeightSide(); // the longer side
    static float GetScreenWidthSide();  // the shorter side

private:
    static std::vector<std::string> SplitOn(std::string_view text, char separator);
};

} // namespace VelmorGame
