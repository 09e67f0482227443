#pragma once

#include <memory>

namespace letterwing {

class Game;

// What the scene's managers are bound to for the life of one game: sound, analytics and the other
// process-wide hooks. Dropping it unbinds them.
struct GameServices;
struct GameServicesDeleter {
    void operator()(GameServices* services) const;
};
using GameServicesPtr = std::unique_ptr<GameServices, GameServicesDeleter>;

// Builds the scene's objects: canvases, the controller and every screen, and binds the managers.
GameServicesPtr assembleScene(Game& game);

// Lets go of what holds nodes of the scene (the store's sheet), before the scene itself goes.
void releaseScene(GameServices& services);

} // namespace letterwing
