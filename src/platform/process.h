#pragma once

#include <string>
#include <vector>

namespace platform {

// Replaces this process by a new run of its own program with these arguments, the first being the
// program's name as it was given. Returns only when that could not be done.
void reexecute(const std::vector<std::string>& arguments);

} // namespace platform
