#pragma once

namespace engine {
class Scene;
}

namespace board {
inline constexpr const char* kBlockTemplate = "Prefabs/Block";
inline constexpr const char* kLetterTemplate = "Prefabs/GameLetter";
// Registers the cell and wheel-letter templates that the pools are filled from.
void registerBoardPieces(engine::Scene& scene);
// Registers the board screen's template.
void registerBoardScreen(engine::Scene& scene);
} // namespace board
