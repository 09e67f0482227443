/*
 * Checks link texts against a short list of schemes before passing them to the system, and
 * percent-encodes text for use in addresses.
 */
#include "services/ads/safe_links.h"

#include "foundation/sdk/velmor_utils.h"
#include "platform/services/android_system.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>

namespace VelmorSDK {

namespace {
constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "market://"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter because std::tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

bool IsOpenableLink(std::string_view url) {
    // Control characters and blanks never belong in a link handed to the system.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
        return false;
    return std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view scheme) {
        return startsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

// Works byte by byte, so "a b&c" becomes "a%20b%26c" and a two-byte UTF-8 letter becomes two
// escapes. Encoding a text twice would escape its percent signs again.
std::string EscapeDataString(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

bool OpenLink(const std::string& url) {
    if (!IsOpenableLink(url)) {
        VelmorUtils::Log("AdSdk refused to open link " + url);
        return false;
    }
    // Also false while no system is bound.
    return SystemLink::system && SystemLink::system->openUrl(url);
}

} // namespace VelmorSDK
