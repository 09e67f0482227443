#pragma once

#include <functional>

namespace platform {

// Work handed to the main thread. Any thread may post; the frame loop calls runPending() once a frame,
// which runs what was posted before the call began. Work posted while it runs waits for the next frame,
// so a completion never runs inside the request that caused it.
class MainQueue {
public:
    using Task = std::function<void()>;

    static void post(Task task);
    // Posts work to run after `frames` further calls of runPending (0: the next one).
    static void postAfterFrames(int frames, Task task);
    // Runs the tasks due this frame; gives how many ran.
    static int runPending();
    static bool empty();
    // Drops everything pending (tests, and shutdown).
    static void clear();
};

} // namespace platform
