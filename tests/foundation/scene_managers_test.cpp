#include "app/game.h"
#include "engine/core/scene.h"
#include "foundation/game_save_data.h"
#include "foundation/message_bus.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each game finds its managers in its own scene, also when it follows another in the same process.
TEST(SceneManagers, EachGamePlacesItsManagersAndItsBusHelpersInItsScene) {
    const fs::path folder = fs::temp_directory_path() / ("letterwing-managers-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    for (int run = 0; run < 2; ++run) {
        letterwing::GameOptions options;
        options.hiddenWindow = true;
        options.launch.dataDir = (folder / "data").string();
        options.launch.cloudDir = (folder / "cloud").string();
        options.seed = 1;
        letterwing::Game game(options);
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

} // namespace
