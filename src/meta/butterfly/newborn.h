#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The hatch and merge dialogs' way into the event's place: a new-born appears over a point of the
// dialog and is then launched onto the tree.
namespace newborn {

// Merging first removes the butterflies `used` up; then a new-born waits over `point`.
void bear(const engine::Node& point, int id, int kind, int level, const std::string& name, bool compose,
          const std::vector<int>& used);
void remove(int id);
void launch();

// The name of a place's kind, as the controller lists them.
std::string kindName(int place, int kind);

} // namespace newborn
