#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The system the game runs on, as the Android bridge sees it.
class AndroidSystem {
public:
    virtual ~AndroidSystem() = default;
    virtual bool isAndroid() const = 0;
    // Calls a method of the app's own system-side object by name ("Init", "GotoEmail", "RestartApp").
    virtual void call(const std::string& method, const std::vector<std::string>& arguments) = 0;
    // Sends the app's task behind the others, as leaving by the home key would; `nonRoot` true lets
    // any activity of the task do it.
    virtual void moveTaskToBack(bool nonRoot) = 0;
    virtual std::vector<std::string> installedPackages() const = 0;
    // A value of the system's default shared preferences, such as "IABTCF_PurposeConsents".
    virtual std::optional<std::string> sharedPreference(const std::string& key) const = 0;
    // Opens a web, mail or store address; false when nothing could open it.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
};

} // namespace platform
