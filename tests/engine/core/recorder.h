/*
 * Records the calls a component receives, so tests can compare their order. Several recorders can
 * share one log, told apart by name, and optional callbacks let a test act from inside update,
 * onEnable or onDestroy.
 */
#pragma once

#include "engine/core/node.h"
#include "engine/core/scene.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

// A component that writes each call it receives into a shared log, as "name:call".
class Recorder : public engine::Component {
public:
    // The log is held by reference and must outlive the recorder, which also writes an entry when
    // destroyed.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void()> onUpdate; // runs inside update, after the entry is logged
    std::function<void()> onEnabled;
    std::function<void()> onDestroyed;

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update(float) override {
        // Noted before the callback runs, so entries the callback causes come after this one.
        note("update");
        if (onUpdate) onUpdate();
    }
    void lateUpdate(float) override { note("late"); }
    void onEnable() override {
        note("enable");
        if (onEnabled) onEnabled();
    }
    void onDisable() override { note("disable"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onDestroy() override {
        note("destroy");
        if (onDestroyed) onDestroyed();
    }

private:
    void note(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

} // namespace enginetest
