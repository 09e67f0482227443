#include "engine/tween/tweens.h"

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace engine {

Tweens::Tweens(const Time& time) : time_(time) {}

Tweens::~Tweens() = default;

void Tweens::adopt(std::shared_ptr<Tween> tween) {
    tween->createdFrame_ = time_.frameCount;
    tweens_.push_back(std::move(tween));
}

void Tweens::tick() {
    // Tweens made during this pass wait for the next frame; the list may grow while we walk it.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> t = tweens_[i]; // kept alive while its callbacks run
        if (t->nested_ || !t->active() || t->paused()) continue;
        // The frame a tween is made in only starts it; time runs from the next one.
        float dt = t->createdFrame_ == time_.frameCount ? 0.0f
                   : t->ignoresTimeScale()              ? time_.unscaledDeltaTime
                                                        : time_.deltaTime;
        // A tween whose callback throws ends there rather than throwing again every frame.
        if (!guarded("a tween", [&] { t->goTo(t->position_ + dt); })) t->killed_ = true;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->nested_ || !t->active(); });
}

template <class Match> void Tweens::killWhere(Match match, bool complete) {
    // Copied: completing a tween runs callbacks that may make more tweens.
    auto all = tweens_;
    for (auto& t : all) {
        if (!t->nested_ && t->active() && match(*t)) t->kill(complete);
    }
}

void Tweens::killAll(const Node& owner, bool complete) {
    NodeHandle h = owner.handle();
    killWhere([h](const Tween& t) { return t.owner() == h; }, complete);
}

void Tweens::killTag(std::string_view tag, bool complete) {
    killWhere([tag](const Tween& t) { return t.tag() == tag; }, complete);
}

size_t Tweens::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](const auto& t) { return !t->nested_ && t->active(); });
}

} // namespace engine
