#pragma once

#include "foundation/singleton.h"

#include <functional>
#include <set>
#include <string>

// Plays sound files from the sound folder for screen animations, through the low-latency player:
// a file's first play prepares it and starts 0.1 s later, later plays start at once.
class AudioSourcePool : public Singleton<AudioSourcePool> {
public:
    void PlaySound(const std::string& fileName);
    void DoWaitFor(float time, std::function<void()> cb);

    void awake() override { defaultPath = "Sound/"; }

    std::string defaultPath = "Sound/";
    std::set<std::string> cachedAudios; // prepared paths

private:
    static constexpr float kPrepareDelay = 0.1f;
};
