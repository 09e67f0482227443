#pragma once

#include <string>
#include <string_view>

namespace platform {
class AndroidSystem;
}

namespace VelmorSDK {

// Remote texts are opened as links only when they are web or store addresses.
bool IsOpenableLink(std::string_view url);
// Opens a checked link through the system (never a shell); false when refused or not opened.
bool OpenLink(const std::string& url);

// RFC 3986 percent-encoding of every character outside the unreserved set.
std::string EscapeDataString(std::string_view text);

struct SystemLink {
    static inline platform::AndroidSystem* system = nullptr; // bound by the app
};

} // namespace VelmorSDK
