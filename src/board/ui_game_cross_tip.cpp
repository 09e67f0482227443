#include "board/block.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "foundation/player/game_user.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

// On event days a word that crosses the word found just before it earns a free hint from the shared cell.
void UIGame::CheckCrossTip(int nowIndex) {
    if (!isCrossTip || lastIndex == -1 || !wordsCross(nowIndex, lastIndex)) return;
    for (const Block* cell : useBlocks[static_cast<std::size_t>(nowIndex)]) {
        for (const Block* before : useBlocks[static_cast<std::size_t>(lastIndex)]) {
            if (cell->Findpos == before->Findpos) {
                crossTip(*cell);
                return;
            }
        }
    }
}

void UIGame::crossTip(const Block& crossing) {
    const std::vector<int> unsolved = randomBlock();
    if (unsolved.empty()) return;
    sound("hint");
    TipCount = 0;
    gameState = GameState::Pause;
    if (Mask) Mask->setActive(true);
    const int index = unsolved[static_cast<std::size_t>(
        node().scene().random().range(0, static_cast<int>(unsolved.size())))];
    GameUser& user = GameUser::Instance();
    VelmorGame::TAEvent::SendEvent("cross_tip_happen",
                                   {{"game_id", fmt::format("n{:06}", user.levelProcress)},
                                    {"unsolve_block", static_cast<long long>(unsolved.size())}});
    Block& cell = *blocks[static_cast<std::size_t>(index)];
    if (cell.returnIsPupa()) user.setPupaIndex(index);
    // Recorded at once, as a paid hint is, so that a kill during the flight keeps the free reveal.
    user.saveTip.push_back(index);
    user.haveData = true;
    GameUser::Save();
    const glm::vec3 from = crossing.node().worldPosition();
    tipReveal(index, &from);
}
