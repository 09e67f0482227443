#include "app/assembly_parts.h"
#include "app/game.h"
#include "screens/ui_email.h"

namespace letterwing {

// The update notice closes the game once it has sent an old build to the store.
void bindHomeLinks(Game& game) {
    UIEmail::quitGame = [&game] { game.quit(); };
}

void unbindHomeLinks() {
    UIEmail::quitGame = nullptr;
}

} // namespace letterwing
