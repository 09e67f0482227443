#include "app/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace letterwing {
namespace {

volatile std::sig_atomic_t received = 0;

void onStop(int signal) {
    received = signal;
}

} // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: a read of the script that waits for input returns at once
    for (int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

int stopSignal() {
    return received;
}

} // namespace letterwing
