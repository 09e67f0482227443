#pragma once

namespace playtest {

// SIGTERM and SIGINT end a run as a quit would: the frame under way finishes, then the game shuts down
// and saves. Installed before the game starts, so that the window layer keeps these handlers.
void catchStopSignals();
// The stop signal received so far, or 0.
int stopSignal();

} // namespace playtest
