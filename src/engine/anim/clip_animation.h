#pragma once

#include "engine/anim/animated.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Clips played by name, each with its own time and speed, without states or transitions. A clip that
// does not loop stops at its end and goes back to time 0, its last pose left on screen.
class ClipAnimation : public Animated {
public:
    struct ClipState {
        std::shared_ptr<const Clip> clip;
        Playhead head;
        float speed = 1.0f;
        bool playing = false;

        float time() const { return head.time; }
        void setTime(float t) { head.start(*clip, t); }
        float length() const { return clip->length; }
        float normalizedTime() const { return clip->length > 0.0f ? head.time / clip->length : 1.0f; }
    };

    // The first clip added is the default one.
    ClipAnimation& addClip(std::shared_ptr<const Clip> clip);
    ClipState* state(std::string_view clip); // null, and a logged error, for a missing clip

    // Plays the clip and stops the others; false when there is no such clip.
    bool play();
    bool play(std::string_view clip);
    void rewind(); // every clip to time 0
    void rewind(std::string_view clip);
    void stop(); // every clip: stopped and rewound
    void stop(std::string_view clip);
    void sample(); // writes the poses of the playing clips at their times now
    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;

    void advance(float seconds) override;

private:
    void advanceClip(ClipState& state, float seconds);
    const ClipState* lookup(std::string_view clip) const;

    std::vector<ClipState> clips_;
};

} // namespace engine
