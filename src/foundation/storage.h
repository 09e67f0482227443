#pragma once

#include <string>
#include <string_view>

// Named texts in the local store, each written with an integrity digest; a value whose digest does not
// match reads as absent.
class Storage {
public:
    static constexpr std::string_view TypeInfos = "useInfo";

    static void WriteConfig(std::string_view type, std::string_view value);
    static std::string ReadConfig(std::string_view type, std::string_view defaultValue);
    static std::string md5(std::string_view input);
    static void SaveConfig();
    static void RemoveConfig(std::string_view type);
    static void RemoveAllConfig();
    static void Init(std::string_view iemi) { (void)iemi; }
    // The salt of every digest, from the setting "storage_salt"; set before the profile is read.
    static void UseSalt(std::string_view salt);

    // Keeps a text that could not be used (bad digest, not readable) beside the entry, so that
    // starting fresh loses nothing for good.
    static void KeepRejected(std::string_view type, std::string_view text);
    static std::string RejectedKey(std::string_view type);

    static std::string ValueKey(std::string_view type);
    static std::string DigestKey(std::string_view type);
    static std::string Digest(std::string_view value);

private:
    static inline std::string salt_;
};
