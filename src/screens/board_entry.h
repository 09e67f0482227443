#pragma once

#include <optional>

// Shows the board and starts its entry routine: the profile's level, or a replayed one. Nothing when the
// game has no board.
void StartBoard(std::optional<int> replay = std::nullopt);
