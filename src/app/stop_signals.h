#pragma once

namespace letterwing {

// SIGTERM and SIGINT end the game as closing its window would: the frame under way finishes, then the
// game shuts down and saves. Installed before the game starts, so that the window layer keeps these
// handlers and a signal during start-up is not lost.
void catchStopSignals();
// The stop signal received so far, or 0.
int stopSignal();

} // namespace letterwing
