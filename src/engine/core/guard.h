#pragma once

#include <exception>
#include <spdlog/spdlog.h>
#include <string_view>

namespace engine {

// Runs one piece of game code for the frame. An exception it throws is logged, naming where it came
// from, and the frame goes on with the next piece, so that one faulty callback does not end the game.
// Returns false when it threw.
template <class Call> bool guarded(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        spdlog::error("exception in {}: {}", where, e.what());
    } catch (...) {
        spdlog::error("exception in {}", where);
    }
    return false;
}

} // namespace engine
