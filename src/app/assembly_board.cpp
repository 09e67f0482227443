/*
 * Sets up the word board inside the scene: piece templates, pools, the level map, the dictionary
 * and the board screen, which wireBoard then joins to the controller. Templates are registered
 * first, because the screen is instantiated from one by its path.
 */
#include "app/assembly_parts.h"
#include "app/game.h"
#include "board/board_pieces.h"
#include "board/board_wiring.h"
#include "board/existing_db_script.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "platform/device.h"

namespace letterwing {
namespace {

// Pooled objects wait here, out of every canvas and out of sight.
engine::NodeHandle poolHolder(engine::Node& pools, const char* name) {
    return pools.scene().create(name, &pools).handle();
}

} // namespace

void placeBoard(Game& game, engine::Node& main, UIControl& control) {
    engine::Scene& scene = game.scene();
    platform::Device& device = game.device();
    board::registerBoardPieces(scene);
    board::registerBoardScreen(scene);

    engine::Node& pools = scene.create("Pools");
    // Switching off the parent is enough to keep the three pools beneath it out of sight.
    pools.setActive(false);
    control.blockPool = poolHolder(pools, "blockPool");
    control.letterPool = poolHolder(pools, "letterPool");
    control.flyTextPool = poolHolder(pools, "flyTextPool");
    control.flyText = board::kFlyTextTemplate;

    GameMap& map = scene.create("GameMap").add<GameMap>();
    map.resourceRoot = device.resourceFolder();
    ExistingDBScript& dictionary = scene.create("ExistingDBScript").add<ExistingDBScript>();
    dictionary.dataFolder = device.dataFolder();
    dictionary.resourceFolder = device.resourceFolder();

    engine::Node* root = scene.instantiate("Prefabs/UIGame", main);
    // Without the template the pools, map and dictionary stay, but nothing is wired.
    if (!root) return;
    root->setActive(false);
    // The template's root has to carry a UIGame; the pointer is used unchecked.
    UIGame& board = *root->get<UIGame>();
    board::wireBoard(control, map, board, &dictionary);
}

} // namespace letterwing
