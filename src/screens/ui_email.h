#pragma once

#include "foundation/ui_dialog.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

// One reward of the remote reward mail.
struct rewardBundle {
    int order_id = 0;
    std::string user_id;
    int coin = 0, hint = 0, hummer = 0, rocket = 0;
    bool removeAd = false;
};

// The remote update notice's one member, "Update".
struct FirebaseUpdate {
    bool need = false;   // read, not used
    std::string version; // the lowest build that needs no update, as digits
};

// The reward mail that the maker grants one device through remote values, paid once per order when it
// opens, and the update notice that sends an old build to the store.
class UIEmail : public VelmorGame::UIDialog {
public:
    enum Type : int { None = 0, Reward = 1, Update = 2 };
    static constexpr float kCountUpSeconds = 0.2f;
    static constexpr const char* kStorePage = "market://details?id=";

    // The seam to the running game, which alone can end itself; the app binds it, unbound the game
    // stays after the store page opens.
    static inline std::function<void()> quitGame;

    int type = None;
    engine::Node* rewardTra = nullptr;
    engine::Text *coinText = nullptr, *hintText = nullptr, *hummerText = nullptr, *rocketText = nullptr;
    engine::Node* updateTra = nullptr;
    engine::Button *btnGot = nullptr, *btnClose = nullptr, *btnMaskCLose = nullptr, *btnUpdateClose = nullptr,
                   *btnUpdateGot = nullptr;

    void checkFirebaseRemoteConfig();
    void checkShowType(int _type, int _coin, int _hint, int _hummer, int _rocket, int _removeAd);
    void btnGotClick();

    void start() override;
    void BeforeShow() override;
    void AfterClose() override;

    // The first bundle of the mail text for this device that is not paid yet; nothing for a text that does
    // not read. An empty device id matches no bundle.
    static std::optional<rewardBundle> firstDue(const std::string& text, const std::string& device);
    // The lowest build that needs no update, when the notice text reads.
    static std::optional<int> requiredVersion(const std::string& text);

    static UIEmail& build(engine::Node& canvas);

private:
    bool payMail();
    void checkUpdate();
};
