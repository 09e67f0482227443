#pragma once

#include <glm/vec4.hpp>

namespace engine {
class Scene;
}

namespace board {
inline constexpr const char* kBlockTemplate = "Prefabs/Block";
inline constexpr const char* kLetterTemplate = "Prefabs/GameLetter";
inline constexpr const char* kFlyTextTemplate = "Prefabs/FlyText";
// Registers the cell, wheel-letter and flying-text templates that the pools are filled from.
void registerBoardPieces(engine::Scene& scene);
// The guided level's own colours, over any scenery: cream tiles waiting for letters, a light wheel whose
// letters are ink until chosen, and ink for a letter a tool has shown. The board takes its chapter's.
struct BoardLook {
    glm::vec4 blankCell, wheel, wheelLetter, shownLetter;
};
const BoardLook& boardLook();
// Registers the board screen's template.
void registerBoardScreen(engine::Scene& scene);
} // namespace board
