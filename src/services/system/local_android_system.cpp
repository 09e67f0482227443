/*
 * Carries out on the desktop what the game asks of its Android side: method names become local
 * acts, links go to the desktop's opener, and restart, quit and minimise go to callbacks that may
 * be unbound. An accepted link is recorded before a launch is tried, so the list shows what was
 * asked for, not what succeeded.
 */
#include "services/system/local_android_system.h"

#include "services/ads/safe_links.h"

#include <cctype>
#include <fmt/format.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr const char* kOpener = "xdg-open";
constexpr const char* kPurposeKey = "IABTCF_PurposeConsents";

} // namespace

LocalAndroidSystem::LocalAndroidSystem(std::string supportMail, bool launch)
    : supportMail_(std::move(supportMail)), launch_(launch) {}

std::string LocalAndroidSystem::MailLink(const std::string& to, const std::string& body) {
    // Without the encoding, an "&" in the body would begin another parameter of the link.
    return "mailto:" + VelmorSDK::EscapeDataString(to) + "?body=" + VelmorSDK::EscapeDataString(body);
}

void LocalAndroidSystem::call(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "Init") {
        initialised = true;
    } else if (method == "GotoEmail") {
        if (supportMail_.empty()) throw std::runtime_error("no support address is set");
        const std::string link =
            MailLink(supportMail_, arguments.empty() ? std::string{} : arguments.front());
        opened.push_back(link);
        if (launch_) launch({kOpener, link});
    } else if (method == "RestartApp") {
        // Calling a copy keeps the handler alive even if it rebinds onRestart while it runs.
        if (auto restart = onRestart) {
            restart();
        } else {
            spdlog::info("restart asked for; nothing runs the game again here");
        }
    } else {
        throw std::runtime_error("no method " + method);
    }
}

std::optional<std::string> LocalAndroidSystem::sharedPreference(const std::string& key) const {
    if (key == kPurposeKey && purposeConsents) return purposeConsents();
    return std::nullopt;
}

bool LocalAndroidSystem::openUrl(const std::string& url) {
    if (!VelmorSDK::IsOpenableLink(url)) return false;
    opened.push_back(url);
    // With launching off, an accepted link counts as opened.
    return !launch_ || launch({kOpener, url});
}

// The program and its one argument go to the opener as they are: no shell reads them.
bool LocalAndroidSystem::launch(const std::vector<std::string>& argv) const {
    // The pointers refer to the strings in argv, which outlive the call.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The null ends the list, since posix_spawnp is given no count.
    args.push_back(nullptr);
    pid_t pid = 0;
    // Success means that the opener was started, not that it could open the link.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        spdlog::warn("could not start {}", argv.front());
        return false;
    }
    return true;
}

void LocalAndroidSystem::moveTaskToBack(bool) {
    ++backgrounded;
    if (auto minimise = onMoveTaskToBack) minimise();
}

void LocalAndroidSystem::quit() {
    if (auto q = onQuit) q();
}
