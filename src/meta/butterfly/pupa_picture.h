#pragma once

#include <string>

namespace engine {
class Node;
}

namespace pupa_picture {

inline constexpr int kTypes = 3;

// A pupa of a type (0 to 2) hanging from its stalk, drawn in a box of `height`; its parts are named
// "stalk" and "pupa" so that a timeline can move them.
engine::Node& build(engine::Node& parent, std::string name, float height, int type);
// The pupa type of a butterfly kind: kinds 0 to 2, 3 to 5 and 6 to 8.
int typeOfKind(int kind);

} // namespace pupa_picture
