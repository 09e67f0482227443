/*
 * Plays clips by name, each with its own playhead and speed. play() just marks a clip and leaves
 * its playhead where it stands; the pose and the events follow with the next advance(). Stopping a
 * clip or letting it run out puts the playhead back to 0, so playing it again begins at the start.
 */
#include "engine/anim/clip_animation.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr int maxStepsPerFrame = 256;
}

ClipAnimation& ClipAnimation::addClip(std::shared_ptr<const Clip> clip) {
    // Null clips are left out, since the other methods read the clip unchecked.
    if (clip) clips_.push_back({std::move(clip), {}, 1.0f, false});
    return *this;
}

const ClipAnimation::ClipState* ClipAnimation::lookup(std::string_view clip) const {
    auto it = std::find_if(clips_.begin(), clips_.end(),
                           [clip](const ClipState& s) { return s.clip->name == clip; });
    return it == clips_.end() ? nullptr : &*it;
}

ClipAnimation::ClipState* ClipAnimation::state(std::string_view clip) {
    // The cast is sound because this object is not const. The pointer holds until the next
    // addClip(), which may move the entries.
    auto* found = const_cast<ClipState*>(lookup(clip));
    if (!found) spdlog::error("clip animation on '{}' has no clip '{}'", node().path(), clip);
    return found;
}

bool ClipAnimation::play() {
    if (clips_.empty()) {
        spdlog::error("clip animation on '{}' has no clips", node().path());
        return false;
    }
    return play(clips_.front().clip->name);
}

bool ClipAnimation::play(std::string_view clip) {
    ClipState* chosen = state(clip);
    if (!chosen) return false;
    for (ClipState& s : clips_) {
        if (&s != chosen) s.playing = false;
    }
    chosen->playing = true;
    return true;
}

void ClipAnimation::rewind() {
    for (ClipState& s : clips_)
        s.head.start(*s.clip, 0.0f);
}

void ClipAnimation::rewind(std::string_view clip) {
    if (ClipState* s = state(clip)) s->head.start(*s->clip, 0.0f);
}

void ClipAnimation::stop() {
    for (ClipState& s : clips_)
        stop(s.clip->name);
}

void ClipAnimation::stop(std::string_view clip) {
    if (ClipState* s = state(clip)) {
        s->playing = false;
        s->head.start(*s->clip, 0.0f);
    }
}

void ClipAnimation::sample() {
    for (const ClipState& s : clips_) {
        if (s.playing) s.clip->sample(node(), std::min(s.head.time, s.clip->length));
    }
}

bool ClipAnimation::isPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [](const ClipState& s) { return s.playing; });
}

bool ClipAnimation::isPlaying(std::string_view clip) const {
    const ClipState* s = lookup(clip);
    return s && s->playing;
}

void ClipAnimation::advanceClip(ClipState& s, float seconds) {
    std::shared_ptr<const Clip> clip = s.clip; // kept while its events run
    float remaining = seconds;
    for (int step = 0; step < maxStepsPerFrame && s.playing && stillRunning(); ++step) {
        // After an event the loop condition is read again, so a callback that stops this clip or
        // disables the component ends the step there.
        if (stepClip(*clip, s.head, remaining, std::max(s.speed, 0.0f), clip->length)) continue;
        if (s.head.time < clip->length) return;
        s.head.start(*clip, 0.0f);
        if (!clip->loop) {
            s.playing = false;
            return;
        }
        // A loop carries its rest over: from 0.9 in a clip of length 1, 0.3 s at speed 1 leaves
        // 0.2 s for the next pass. A looping clip without length would spend no time and run to
        // the step cap.
        if (remaining <= 0.0f || s.speed <= 0.0f || clip->length <= 0.0f) return;
    }
}

void ClipAnimation::advance(float seconds) {
    // A clip started by another's event moves in this same frame if it stands later in the list,
    // otherwise from the next.
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].playing) advanceClip(clips_[i], seconds);
    }
}

} // namespace engine
