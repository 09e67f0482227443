#include "app/game.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "foundation/game_save_data.h"
#include "foundation/message_bus.h"
#include "foundation/touch_base.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("letterwing-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

letterwing::GameOptions hiddenGame(const fs::path& folder) {
    letterwing::GameOptions options;
    options.hiddenWindow = true;
    options.launch.dataDir = (folder / "data").string();
    options.launch.cloudDir = (folder / "cloud").string();
    options.seed = 1;
    return options;
}

// Each game finds its managers in its own scene, also when it follows another in the same process.
TEST(SceneManagers, EachGamePlacesItsManagersAndItsBusHelpersInItsScene) {
    const fs::path folder = freshFolder("managers");
    for (int run = 0; run < 2; ++run) {
        letterwing::Game game(hiddenGame(folder));
        game.start();
        for (int frame = 0; frame < 10; ++frame)
            game.frame(1.0f / 60, false);
        GameSaveData* saves = GameSaveData::Instance();
        ASSERT_NE(saves, nullptr) << "run " << run << ": a game that ended before does not end its managers";
        engine::Node* placed = game.scene().find("(singleton) GameSaveData");
        ASSERT_NE(placed, nullptr) << "run " << run;
        EXPECT_EQ(placed->get<GameSaveData>(), saves);
        ASSERT_NE(VelmorGame::PubSub::messengerHelper, nullptr);
        EXPECT_EQ(&VelmorGame::PubSub::messengerHelper->node().scene(), &game.scene());
        EXPECT_NE(game.scene().find("MessengerHelper"), nullptr);
    }
    fs::remove_all(folder);
}

// Screens of a later scene pump their touches through the process-wide reader; once the game that
// bound it has ended, it must not read that game's freed input and scene.
TEST(SceneManagers, AnEndedGameLeavesNoFingerReaderIntoItsInput) {
    const fs::path folder = freshFolder("finger");
    {
        letterwing::Game game(hiddenGame(folder));
        game.start();
        game.frame(1.0f / 60, false);
        ASSERT_TRUE(TouchBase::readPointer) << "the game reads its pointer through it";
        game.input().pointerDown({10, 10});
        game.frame(1.0f / 60, false);
        EXPECT_TRUE(TouchBase::readPointer().mouseHeld);
    }
    EXPECT_FALSE(TouchBase::readPointer);
    fs::remove_all(folder);
}

} // namespace
