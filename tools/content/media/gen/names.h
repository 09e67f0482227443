// Invented player names for the shipped boards.
#pragma once

#include "common.h"

#include <string>
#include <vector>

namespace media {

// `count` distinct names, none of them "You".
std::vector<std::string> inventedNames(Rng& rng, int count);

} // namespace media
