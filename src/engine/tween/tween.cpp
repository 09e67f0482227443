/*
 * Plays changes over time. goTo turns a position in seconds into a loop and a fraction, seek eases
 * the fraction, and apply shows it as a property, a point on a path or a whole timeline. The
 * scene's tick drives top-level tweens through goTo; a Sequence drives its parts the same way, and
 * uses rewind and render to go back. A false result from begin or apply means the tween cannot go
 * on, and ends it without onComplete. The functions in the tween namespace build a tween and hand
 * it to the scene's list, which shares its ownership.
 */
#include "engine/tween/tween.h"

#include "engine/core/scene.h"
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float endless = 1e9f; // the length of a tween that loops for ever
}

// A negative duration counts as 0, which locate handles without dividing by it.
Tween::Tween(Node& owner, float duration) : duration_(std::max(duration, 0.0f)), owner_(owner.handle()) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    // seek prefers a curve when there is one, so it must go for the named ease to take effect.
    curve_.reset();
    return *this;
}

Tween& Tween::setEase(AnimationCurve curve) {
    curve_ = std::make_unique<AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 is raised to a single loop.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::setTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Tween& Tween::onStart(std::function<void()> call) {
    onStart_ = std::move(call);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> call) {
    onUpdate_ = std::move(call);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

Tween& Tween::setPaused(bool paused) {
    paused_ = paused;
    return *this;
}

// With a delay of 0.5, a duration of 2 and 3 loops this is 6.5.
float Tween::totalDuration() const {
    return delay_ + (loops_ < 0 ? endless : duration_ * loops_);
}

TweenRef Tween::ref() {
    return TweenRef(weak_from_this());
}

void Tween::fire(const std::function<void()>& call) {
    if (!call) return;
    auto copy = call; // the call may replace or clear the very function it runs from
    copy();
}

// Ends the tween without onComplete; the constant false lets callers end and report it in one
// return.
bool Tween::die() {
    killed_ = true;
    return false;
}

// An even number of yoyo loops ends back at the start, so 2 loops finish at 0 and 3 at 1.
float Tween::finalFraction() const {
    return loops_ > 0 && loopType_ == LoopType::Yoyo && loops_ % 2 == 0 ? 0.0f : 1.0f;
}

// Splits the time after the delay into a loop and the progress inside it. With a duration of 2, t
// = 2.5 is loop 1 at 0.25, which a yoyo mirrors to 0.75. A finished tween is put in its last loop
// at its exact end, not at the start of a loop past it. Unfinished with no duration means endless,
// and that simply shows the end value.
void Tween::locate(float t, bool finished, int& loop, float& fraction) const {
    if (finished || duration_ <= 0.0f) {
        loop = finished ? loops_ - 1 : 0;
        fraction = finished ? finalFraction() : 1.0f;
        return;
    }
    loop = static_cast<int>(std::floor(t / duration_));
    fraction = (t - static_cast<float>(loop) * duration_) / duration_;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
}

bool Tween::seek(float fraction) {
    return apply(curve_ ? curve_->evaluate(fraction) : ease(ease_, fraction));
}

// Steps the tween to a position that still includes the delay. User callbacks can run at several
// points here and may kill the tween, hence the repeated checks of killed_.
bool Tween::goTo(float position) {
    position_ = position;
    if (killed_) return false;
    if (!owner_) return die();
    float t = position - delay_;
    // Still in the delay: nothing is read or shown yet.
    if (t < 0.0f && !started_) return true;
    // A delay raised after the start can make t negative again; the tween then holds at its
    // beginning.
    t = std::max(t, 0.0f);
    if (!started_) {
        started_ = true;
        // Start values are read before onStart runs, so what that callback changes is not taken as
        // the start.
        if (!begin()) return die();
        if (!quiet_) fire(onStart_);
        if (killed_) return false;
    }
    bool finished = loops_ >= 0 && t >= duration_ * static_cast<float>(loops_);
    int loop = 0;
    float fraction = 0.0f;
    locate(t, finished, loop, fraction);
    if (loop > loop_) {
        // Finish the loop it was in, so nothing of that loop's end is skipped by a long frame.
        bool wasBackward = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
        if (!seek(wasBackward ? 0.0f : 1.0f)) return die();
        loop_ = loop;
        // Only Restart jumps back to the beginning; a yoyo plays back through what it has shown,
        // so its state must stay.
        if (loopType_ == LoopType::Restart) restartLoop();
    }
    if (!seek(fraction)) return die();
    if (!quiet_) fire(onUpdate_);
    if (finished && !killed_) {
        // Set before the callback, so that inside onComplete the tween is no longer active and a
        // kill(true) there cannot complete it twice.
        killed_ = true;
        fire(onComplete_);
        return false;
    }
    return !killed_;
}

// Shows a position without touching position_, loop_ or killed_. A tween that never started has no
// start values to show, so it is left alone.
void Tween::render(float position) {
    if (!started_ || !owner_) return;
    quiet_ = true;
    float t = std::max(position - delay_, 0.0f);
    bool finished = loops_ >= 0 && t >= duration_ * static_cast<float>(loops_);
    int loop = 0;
    float fraction = 0.0f;
    locate(t, finished, loop, fraction);
    seek(fraction);
    quiet_ = false;
}

// Revives an ended tween so that a sequence can play it again. started_ stays set: the start
// values from the first run are kept and onStart does not fire again.
void Tween::rewind() {
    killed_ = false;
    loop_ = 0;
    restartLoop();
}

void Tween::kill(bool complete) {
    if (killed_) return;
    if (!complete || !owner_) {
        killed_ = true;
        return;
    }
    if (!started_) {
        // Completing early still needs begin: a property needs its start value for a yoyo ending
        // at 0, and a path has no route until then.
        started_ = true;
        if (!begin()) return void(die());
    }
    // killed_ must still be false here, because a sequence stops playing its parts as soon as it
    // is no longer active.
    bool alive = seek(finalFraction());
    killed_ = true;
    if (alive) fire(onComplete_);
}

bool TweenRef::active() const {
    auto t = tween_.lock();
    return t && t->active();
}

void TweenRef::kill(bool complete) const {
    if (auto t = tween_.lock()) t->kill(complete);
}

// The lock is released on return, so the pointer lasts only as long as another owner holds the
// tween; use it at once instead of storing it.
Tween* TweenRef::get() const {
    auto t = tween_.lock();
    return t && t->active() ? t.get() : nullptr;
}

// Sequence.

void Sequence::place(float at, Tween& tween) {
    // The scene's tick skips and drops nested tweens, so from here on the item's shared pointer
    // keeps this one alive.
    tween.nested_ = true;
    items_.push_back({at, tween.shared_from_this(), {}});
    // The length is read now, so set the delay and loops before placing the tween. One with delay
    // 0.1, duration 0.3 and 2 loops placed at 1.0 ends at 1.7. An endless one counts as a single
    // loop, or the sequence would grow to the endless length.
    float length = tween.loops_ < 0 ? tween.delay_ + tween.duration_ : tween.totalDuration();
    duration_ = std::max(duration_, at + length);
}

Sequence& Sequence::append(Tween& tween) {
    // Noted before place extends duration_. After appending 0.3 s and then 0.5 s, a joined tween
    // starts at 0.3.
    lastStart_ = duration_;
    place(duration_, tween);
    return *this;
}

Sequence& Sequence::join(Tween& tween) {
    place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::insert(float at, Tween& tween) {
    place(std::max(at, 0.0f), tween);
    return *this;
}

// Adds no item, only length, so whatever is appended next starts later.
Sequence& Sequence::appendInterval(float seconds) {
    duration_ += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> call) {
    return insertCallback(duration_, std::move(call));
}

Sequence& Sequence::insertCallback(float at, std::function<void()> call) {
    items_.push_back({std::max(at, 0.0f), nullptr, std::move(call)});
    duration_ = std::max(duration_, at);
    return *this;
}

// The eased progress becomes a time on the timeline, and its direction decides how to play.
// Clamping keeps an overshooting ease from leaving the timeline.
bool Sequence::apply(float eased) {
    float to = std::clamp(eased, 0.0f, 1.0f) * duration_;
    return to >= cursor_ ? playForward(to) : playBackward(to);
}

// From 0.1 to 0.9, with a tween at 0.25 lasting 0.25 and a callback at 0.5, the stops are 0.25,
// 0.5 and 0.9.
bool Sequence::playForward(float to) {
    // Stop wherever something starts, ends or is called, so that a long frame keeps their order.
    std::vector<float> stops{to};
    for (const Item& item : items_) {
        float begins = item.at + (item.tween ? item.tween->delay_ : 0.0f);
        float ends = item.tween ? item.at + item.tween->totalDuration() : item.at;
        for (float p : {begins, ends}) {
            if (p > cursor_ && p < to) stops.push_back(p);
        }
    }
    // Stops were gathered in item order, which need not be time order, and shared ones need one
    // pass only.
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (float stop : stops) {
        if (!advanceItems(stop)) return false;
    }
    return true;
}

bool Sequence::advanceItems(float to) {
    cursor_ = to;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.done || item.at > to) continue;
        if (item.tween) {
            // At the sequence's end every part ends too, whatever the rounding of its start time.
            bool end = to >= duration_;
            // goTo returns false once a part has ended, which marks it done and keeps later steps
            // from playing it again.
            item.done =
                !item.tween->goTo(end ? std::max(to - item.at, item.tween->totalDuration()) : to - item.at);
        } else {
            // Marked even when quiet, so a callback passed silently does not run on a later step.
            item.done = true;
            if (!quiet_) fire(item.call);
        }
        if (!active()) return false; // a callback killed the sequence
    }
    return true;
}

// Puts the parts back to how they look at an earlier time, running no callback items itself.
bool Sequence::playBackward(float to) {
    // Later tweens first, so that where two share a target the earlier one's values are left.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->at <= to && it->done && !it->tween) continue;
        // What lies beyond the new position becomes due again for a later forward pass.
        if (it->at > to) it->done = false;
        if (it->tween) {
            // Rewinding first clears killed_ and takes a nested sequence back before its start, so
            // that render can play it up to the new place.
            it->tween->rewind();
            it->tween->render(std::max(to - it->at, 0.0f));
        }
    }
    cursor_ = to;
    return true;
}

// Going back to 0 restores the start values; then even items at 0 are made due again. The cursor
// goes below 0 so that 0 itself counts as a stop.
void Sequence::restartLoop() {
    playBackward(0.0f);
    for (Item& item : items_)
        item.done = false;
    cursor_ = -1.0f;
}

// The tweens behind the helpers.

namespace {

// Blends one value of type T from start to end. The getter and setter may use the target
// unchecked, because begin and apply test its handle first.
template <class T> class PropertyTween final : public Tween {
public:
    PropertyTween(Node& owner, NodeHandle target, std::function<T()> get, std::function<void(T)> set, T from,
                  T to, float duration)
        : Tween(owner, duration), target_(target), get_(std::move(get)), set_(std::move(set)), from_(from),
          to_(to) {}

protected:
    bool begin() override {
        if (!target_) return false;
        // Read at the start, not when made, so a tween later in a sequence continues from where an
        // earlier one left the value. Without a getter the given start stays.
        if (get_) from_ = get_();
        return true;
    }
    bool apply(float eased) override {
        if (!target_) return false;
        // Progress is not clamped: from 0 to 100, an overshoot of 1.1 writes 110.
        set_(from_ * (1.0f - eased) + to_ * eased); // exact at both ends
        return true;
    }

private:
    NodeHandle target_;
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_, to_;
};

// Moves a node along straight pieces, measured by distance so that the speed does not depend on
// how far apart the points are.
class PathTween final : public Tween {
public:
    PathTween(Node& node, std::vector<glm::vec3> points, float duration, tween::Space space,
              std::function<void(int)> onWaypoint)
        : Tween(node, duration), target_(node.handle()), points_(std::move(points)), space_(space),
          onWaypoint_(std::move(onWaypoint)) {}

protected:
    bool begin() override {
        Node* node = target_.get();
        if (!node) return false;
        route_.assign(1, position(*node));
        route_.insert(route_.end(), points_.begin(), points_.end());
        // Running distance at each route point. From the origin through (3,0,0) and (3,4,0) it
        // holds 0, 3 and 7.
        lengths_.assign(1, 0.0f);
        for (size_t i = 1; i < route_.size(); ++i) {
            lengths_.push_back(lengths_.back() + glm::distance(route_[i - 1], route_[i]));
        }
        return true;
    }

    bool apply(float eased) override {
        Node* node = target_.get();
        if (!node) return false;
        // An overshooting ease stops at the ends of the path.
        float along = std::clamp(eased, 0.0f, 1.0f);
        float distance = along * lengths_.back();
        place(*node, along >= 1.0f ? route_.back() : pointAt(distance));
        int reached = -1;
        // The route has the start in front, so points_[i] is route_[i + 1], and the next point to
        // test is at reached + 2. With lengths 0, 3 and 7, a distance of 5 has reached point 0. At
        // full progress every point counts, whatever the rounding.
        while (reached + 1 < static_cast<int>(points_.size()) &&
               (along >= 1.0f || distance >= lengths_[reached + 2])) {
            ++reached;
        }
        reached_ = std::min(reached_, reached); // going back: passed points may be reached again
        while (reached_ < reached) {
            ++reached_;
            if (!quiet_ && onWaypoint_) {
                auto call = onWaypoint_;
                call(reached_);
            }
            // The callback may have destroyed the node.
            if (!target_) return false;
        }
        return true;
    }

    void restartLoop() override { reached_ = -1; }

private:
    glm::vec3 position(const Node& node) const {
        return space_ == tween::Space::World ? node.worldPosition() : node.localPosition;
    }
    void place(Node& node, glm::vec3 at) const {
        if (space_ == tween::Space::World) {
            node.setWorldPosition(at);
        } else {
            node.localPosition = at;
        }
    }
    // Finds the first length beyond the distance and blends over the piece before it. With lengths
    // 0, 3 and 7, a distance of 5 is halfway along the second piece. No such length means the end
    // of the path, which also covers a path of no length.
    glm::vec3 pointAt(float distance) const {
        auto next = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
        if (next == lengths_.end()) return route_.back();
        size_t i = static_cast<size_t>(next - lengths_.begin());
        float span = lengths_[i] - lengths_[i - 1];
        float f = span > 0.0f ? (distance - lengths_[i - 1]) / span : 1.0f;
        return route_[i - 1] * (1.0f - f) + route_[i] * f;
    }

    NodeHandle target_;
    std::vector<glm::vec3> points_;
    tween::Space space_;
    std::function<void(int)> onWaypoint_;
    std::vector<glm::vec3> route_;
    std::vector<float> lengths_;
    int reached_ = -1;
};

// Shows nothing; it exists for its timing and callbacks.
class EmptyTween final : public Tween {
public:
    EmptyTween(Node& owner, float duration) : Tween(owner, duration) {}

protected:
    bool apply(float) override { return true; }
};

template <class T>
Tween& property(Node& owner, NodeHandle target, std::function<T()> get, std::function<void(T)> set, T from,
                T to, float duration) {
    return owner.scene().tweens().add(std::make_shared<PropertyTween<T>>(owner, target, std::move(get),
                                                                         std::move(set), from, to, duration));
}

// A property of the node itself, read and written through its handle.
template <auto Member> Tween& nodeField(Node& node, glm::vec3 to, float duration) {
    // The lambdas hold the handle, not the node, and dereference it only after PropertyTween has
    // checked it.
    NodeHandle h = node.handle();
    return property<glm::vec3>(
        node, h, [h] { return h.get()->*Member; }, [h](glm::vec3 v) { h.get()->*Member = v; }, {}, to,
        duration);
}

} // namespace

namespace tween {

Tween& move(Node& node, glm::vec3 to, float duration) {
    return nodeField<&Node::localPosition>(node, to, duration);
}

Tween& moveWorld(Node& node, glm::vec3 to, float duration) {
    NodeHandle h = node.handle();
    return property<glm::vec3>(
        node, h, [h] { return h->worldPosition(); }, [h](glm::vec3 v) { h->setWorldPosition(v); }, {}, to,
        duration);
}

Tween& scale(Node& node, glm::vec3 to, float duration) {
    return nodeField<&Node::localScale>(node, to, duration);
}

// Angles are blended as plain numbers: from 350 to 10 turns back by 340.
Tween& rotate(Node& node, glm::vec3 euler, float duration) {
    return nodeField<&Node::localEuler>(node, euler, duration);
}

Tween& fade(Node& holder, Fadeable& target, float to, float duration) {
    Fadeable* f = &target; // lives as long as its holder, whose handle is checked before each use
    return property<float>(
        holder, holder.handle(), [f] { return f->alpha(); }, [f](float a) { f->setAlpha(a); }, 0.0f, to,
        duration);
}

Tween& value(Node& owner, std::function<float()> get, std::function<void(float)> set, float to,
             float duration) {
    // The 0 is a placeholder that begin overwrites from the getter.
    return property<float>(owner, owner.handle(), std::move(get), std::move(set), 0.0f, to, duration);
}

Tween& value(Node& owner, float from, float to, float duration, std::function<void(float)> set) {
    return property<float>(owner, owner.handle(), {}, std::move(set), from, to, duration);
}

Tween& value(Node& owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> set) {
    return property<glm::vec3>(owner, owner.handle(), {}, std::move(set), from, to, duration);
}

Tween& color(Node& owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
             float duration) {
    return property<glm::vec4>(owner, owner.handle(), std::move(get), std::move(set), {}, to, duration);
}

Tween& path(Node& node, std::vector<glm::vec3> points, float duration, Space space,
            std::function<void(int)> onWaypoint) {
    return node.scene().tweens().add(
        std::make_shared<PathTween>(node, std::move(points), duration, space, std::move(onWaypoint)));
}

Sequence& sequence(Node& owner) {
    auto s = std::make_shared<Sequence>(owner);
    // The default OutQuad would bend the whole timeline, showing 75% of it at half time. Fill the
    // sequence before its first step: while empty it has length 0 and would complete at once.
    s->setEase(Ease::Linear);
    return owner.scene().tweens().add(std::move(s));
}

// With no duration it completes on the first step at or past the delay. Killing it with complete
// runs the call early; a plain kill drops it.
Tween& delayedCall(Node& owner, float seconds, std::function<void()> call) {
    Tween& t = owner.scene().tweens().add(std::make_shared<EmptyTween>(owner, 0.0f));
    return t.setDelay(seconds).onComplete(std::move(call));
}

} // namespace tween

} // namespace engine
