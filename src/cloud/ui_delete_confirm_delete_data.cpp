/*
 * Shows a countdown and then wipes the player's local data before asking the game to quit. The
 * countdown routine started in BeforeShow and the exit button both end in DeleteLocalDataAndQuit,
 * so whichever comes first does the deleting. A flag shared by the whole process records that it
 * has happened, and from then on LocalStore is bound to preferences held in memory.
 */
#include "cloud/ui_delete_confirm_delete_data.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/storage.h"
#include "platform/memory_preferences.h"
#include "platform/preferences.h"
#include "platform/storage/save_file.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {
// Where the game's writes go once the data is deleted: kept in memory, never on the disk.
platform::MemoryPreferences& afterDeletion() {
    static platform::MemoryPreferences discarded;
    return discarded;
}
bool deleted = false;
} // namespace

std::string UIDeleteConfirmDeleteData::CountdownText(int seconds) {
    return fmt::format(
        "The game will automatically exit within <color=red>{0}</color> Seconds, or you can simply "
        "choose to exit and restart the game.",
        seconds);
}

bool UIDeleteConfirmDeleteData::Deleted() {
    return deleted;
}

void UIDeleteConfirmDeleteData::EndRun() {
    // Resets the flag alone; LocalStore stays bound to the memory preferences until something
    // binds it again.
    deleted = false;
}

void UIDeleteConfirmDeleteData::DeleteLocalDataAndQuit() {
    // The button and the countdown can both get here; a second call skips the deletion but still
    // asks for the quit.
    if (!deleted) {
        spdlog::info("FirebaseStorageTest  将本地PlayerPrefs清除");
        Storage::RemoveAllConfig();
        // The flush has to come before the bind below, so that the removal reaches the store in
        // use until now and not the one in memory.
        foundation::LocalStore::get().flush();
        // The profile also lives in the backup's save file; it goes too.
        if (saveFile) {
            saveFile->deleteFile();
            saveFile->deleteBackup();
        }
        // Anything the game still saves before it has quit stays in memory.
        foundation::LocalStore::bind(&afterDeletion());
        deleted = true;
    }
    if (quitGame) quitGame();
}

void UIDeleteConfirmDeleteData::start() {
    btnExit->onClick.connect([this] { btnExitClick(); });
}

void UIDeleteConfirmDeleteData::btnExitClick() {
    DeleteLocalDataAndQuit();
}

void UIDeleteConfirmDeleteData::BeforeShow() {
    if (auto* control = UIControl::selfInstance) control->PushStack(kStackName);
    scene().routines().start(node(), Countdown());
}

void UIDeleteConfirmDeleteData::AfterClose() {
    if (auto* control = UIControl::selfInstance) control->PopStack(kStackName);
}

engine::Routine UIDeleteConfirmDeleteData::Countdown() {
    for (;;) {
        // Tested before the text is set: from 10 the label shows 10 down to 1, a second each, and
        // at 0 the data goes without a 0 being shown.
        if (countdownTime <= 0) {
            DeleteLocalDataAndQuit();
            co_return;
        }
        info->setText(CountdownText(countdownTime));
        co_await engine::SecondsRealtime{1.0f};
        --countdownTime;
    }
}
