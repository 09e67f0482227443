#pragma once

#include "engine/routine/routine.h"
#include "foundation/ui_dialog.h"

#include <functional>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine
namespace platform {
class Preferences;
class SaveFile;
} // namespace platform

// The last step of deleting the player's data: a countdown, then everything of the player on this
// device is deleted and the game quits. There is no way back from here.
class UIDeleteConfirmDeleteData : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIDeleteConfirmDeleteData";

    // Seams to the device and the running game, bound by the app: the cloud backup's save file and
    // the quit.
    static inline platform::SaveFile* saveFile = nullptr;
    static inline std::function<void()> quitGame;

    engine::Text* info = nullptr;
    engine::Button* btnExit = nullptr;
    int countdownTime = 10;

    void btnExitClick();
    // Deletes the preferences and the save file, and keeps anything from being saved until the game
    // has quit; true once done in this run.
    static void DeleteLocalDataAndQuit();
    static bool Deleted();
    // A game that follows in the same process starts with nothing deleted.
    static void EndRun();
    static std::string CountdownText(int seconds);

    void start() override;
    void BeforeShow() override;
    void AfterClose() override;
    static UIDeleteConfirmDeleteData& build(engine::Node& canvas);

private:
    engine::Routine Countdown();
};
