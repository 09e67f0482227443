/*
 * Reads configuration texts as switches and numbers, giving nothing instead of a guess when a text
 * does not fit.
 */
#include "platform/services/remote_config.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace platform {

namespace {
std::string lower(std::string_view text) {
    std::string out{text};
    // tolower needs a value that fits unsigned char; a plain char may be negative, which is
    // undefined there.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
} // namespace

std::optional<bool> CloudRemoteConfig::asSwitch(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> kFalse{"0", "false", "f", "no", "n", "off", ""};
    const std::string word = lower(text);
    if (std::find(kTrue.begin(), kTrue.end(), word) != kTrue.end()) return true;
    if (std::find(kFalse.begin(), kFalse.end(), word) != kFalse.end()) return false;
    return std::nullopt;
}

std::optional<double> CloudRemoteConfig::asNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "2.5" gives 2.5, but "2.5s" stops at the s and gives
    // nothing, as does a leading space or plus sign.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

} // namespace platform
