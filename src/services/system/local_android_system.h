#pragma once

#include "platform/services/android_system.h"

#include <functional>
#include <string>
#include <vector>

// The system the desktop build runs on, as the game's Android code would see it: it reports itself as
// Android, opens web, store and mail addresses through the desktop's opener without a shell, and
// leaves the restart to whoever runs the game, which starts it again with the same options.
class LocalAndroidSystem final : public platform::AndroidSystem {
public:
    // `supportMail` addresses the contact mail; `launch` false records links without opening them
    // (tests and the playtest).
    LocalAndroidSystem(std::string supportMail, bool launch);

    bool isAndroid() const override { return true; }
    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    void moveTaskToBack(bool nonRoot) override;
    std::vector<std::string> installedPackages() const override { return {}; }
    std::optional<std::string> sharedPreference(const std::string& key) const override;
    bool openUrl(const std::string& url) override;
    void quit() override;

    // Where the consent form's answer is read from; bound with the form.
    std::function<std::string()> purposeConsents;
    // Ends the game's loop; bound by the app.
    std::function<void()> onQuit;
    // Ends the game's loop so that it starts again; bound by the app.
    std::function<void()> onRestart;
    // Puts the game's window out of the way; bound by the app when it has a window.
    std::function<void()> onMoveTaskToBack;

    std::vector<std::string> opened;
    int backgrounded = 0;
    bool initialised = false;

    // A mailto address with the body percent-encoded.
    static std::string MailLink(const std::string& to, const std::string& body);

private:
    bool launch(const std::vector<std::string>& argv) const;

    std::string supportMail_;
    bool launch_;
};
