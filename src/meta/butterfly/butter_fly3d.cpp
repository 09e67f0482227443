/*
 * Moves a butterfly between the slots of a tree and sets its resting pose. InitButterFly seats one
 * at once, while BeNewCreated shows one enlarged on the interface layer until GotoTarget launches
 * it. GoFly trades slots and chains the tweens: a turn, then the path together with the scaling,
 * then arrive, which flies on or settles into a pose. When a slot is given up, its IsFree flag and
 * the stage's freeSlots list are updated together.
 */
#include "meta/butterfly/butter_fly3d.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "meta/butterfly/butterfly_flight.h"
#include "meta/butterfly/tree_base.h"
#include "platform/clock.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr std::array<float, 3> kNewbornBase{0.55f, 0.65f, 0.75f};
constexpr float kDialogEnlargement = 10;
constexpr float kLaunchEnlargement = 1.8f;
constexpr float kNewbornDepth = -15;
constexpr float kPlacePose = 0.1f, kPose = 0.5f;
constexpr float kHeadingDelay = 0.3f, kHeadingTurn = 0.2f;
constexpr int kMediumLevel = 1;
constexpr int kChainFlights = 7; // a draw of 7 or more from [0, 10) flies on at once

// The perch trigger of each pose: left set, then right.
constexpr std::array<const char*, 4> kLeftTriggers{"stay_9clock", "stay_12clock", "stay_11clock",
                                                   "stay_11clock"};
constexpr std::array<const char*, 4> kRightTriggers{"stay_3clock", "stay_12clock", "stay_1clock",
                                                    "stay_1clock"};

struct Placement {
    bool right;
    int pose;
};
// A freshly placed butterfly: draws 0 and 1 are the side poses that only a lower perch allows.
constexpr std::array<Placement, 7> kPlacements{
    {{true, 0}, {false, 0}, {false, 2}, {false, 1}, {true, 2}, {false, 3}, {true, 3}}};

// Keeps table lookups within entries 0 to 2: level 5 reads entry 2.
int level(int l) {
    return std::clamp(l, 0, 2);
}

float degrees(float radians) {
    return radians * 180.0f / 3.14159265f;
}

// atan2 measures from the x axis, but an unrotated butterfly points up, hence the minus 90: a
// target straight above gives 0, one to the right -90.
float heading(glm::vec3 from, glm::vec3 to) {
    return degrees(std::atan2(to.y - from.y, to.x - from.x)) - 90;
}

// The upper bound is exclusive: a lower perch draws 0 to 3, while another perch or no slot draws 1
// to 3 and so skips side pose 0.
int poseIndex(const Slot3d* slot) {
    return platform::Random::current().rangeExclusive(slot && slot->IsDown ? 0 : 1, 4);
}

} // namespace

float ButterFly3d::TreeScale(int l) {
    return _butterScaleLevel[static_cast<std::size_t>(level(l))];
}

float ButterFly3d::NewbornScale(int l) {
    return kNewbornBase[static_cast<std::size_t>(level(l))];
}

void ButterFly3d::trigger(const char* name) {
    if (animator) animator->setTrigger(name);
}

// `index` selects both the rotation and the trigger, so the entries of the two tables must stay in
// step.
void ButterFly3d::pose(bool right, int index, float seconds) {
    const auto i = static_cast<std::size_t>(index);
    engine::tween::rotate(node(), (right ? rightDirStates : leftDirStates)[i], seconds);
    if (animator) animator->setSpeed(1);
    trigger((right ? kRightTriggers : kLeftTriggers)[i]);
}

void ButterFly3d::setLayer(int layer) {
    std::vector<engine::Node*> open{&node()};
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        n->layer = layer;
        for (const auto& child : n->children())
            open.push_back(child.get());
    }
}

void ButterFly3d::InitButterFly(Slot3d& slot, engine::Node& holder, int id, int l, const std::string& name) {
    selfId = id;
    selfName = name;
    _level = l;
    _isFly = false;
    _scaleRate = TreeScale(l);
    slot.IsFree = false;
    _targetSlot = &slot;
    node().setParent(&holder);
    // A local position is copied across, so `holder` must share the coordinate frame of the slot's
    // parent.
    node().localPosition = slot.node().localPosition;
    node().localScale = glm::vec3(_scaleRate);
    const auto& placed = kPlacements[static_cast<std::size_t>(platform::Random::current().rangeExclusive(
        slot.IsDown ? 0 : 2, static_cast<int>(kPlacements.size())))];
    landingDir = placed.right ? 1 : 0;
    pose(placed.right, placed.pose, kPlacePose);
    showEffect();
}

void ButterFly3d::showEffect() {
    // Compares the unclamped level, so 2 and above show the effect.
    if (effect) effect->setActive(_level > kMediumLevel);
}

void ButterFly3d::BeNewCreated(engine::Node& holder, int id, int l, const std::string& name,
                               glm::vec3 point) {
    selfId = id;
    selfName = name;
    _level = l;
    _isFreezed = true;
    _isFly = false;
    // With no slot held, the first GoFly has none to give back.
    _targetSlot = nullptr;
    _scaleRate = NewbornScale(l);
    node().setParent(&holder);
    node().localPosition = {point.x, point.y, kNewbornDepth};
    node().localScale = glm::vec3(_scaleRate * kDialogEnlargement);
    setLayer(kInterfaceLayer);
    trigger("wait");
    showEffect();
}

void ButterFly3d::GotoTarget() {
    _isFreezed = false;
    setLayer(kSceneLayer);
    // Computed from _scaleRate, not from the enlarged dialog scale: level 0 goes from 5.5 to 0.55
    // * 1.8 = 0.99.
    node().localScale = glm::vec3(_scaleRate * kLaunchEnlargement);
    GoFly();
}

void ButterFly3d::GoFly() {
    if (!stage || !stage->fatherBase || !stage->fatherBase->isShow || _isFly) return;
    // The search runs before the current slot is released, so the perch being left still counts as
    // taken.
    Slot3d& next = stage->FindFreeSlot();
    if (_targetSlot) {
        _targetSlot->IsFree = true;
        stage->freeSlots.push_back(_targetSlot);
    }
    next.IsFree = false;
    _targetSlot = &next;
    _isFly = true;

    auto& random = platform::Random::current();
    const glm::vec3 from = node().localPosition, to = next.node().localPosition;
    const auto path = butterfly_flight::GetRandomBezierPath(from, to, random);
    landingDir = path.landingDir;
    _isRotate = path.turns;
    pointIndex = 0;
    const float duration = butterfly_flight::GetFlyDuration(glm::distance(from, to), random);
    const auto curve = butterfly_flight::SetCurveKeys(duration);
    // Ends a pose rotation that may still be running, which would compete with the turn below; it
    // must come before the new tweens are made.
    scene().tweens().killAll(node());
    trigger("fly_start");
    const float angle = _isRotate ? heading(from, path.points.front()) : 0.0f;
    // The callbacks run on later frames, so each checks this handle before it touches members.
    auto self = node().handle();
    engine::tween::rotate(node(), {0, 0, angle}, kHeadingTurn)
        .setDelay(kHeadingDelay)
        .onComplete([this, self, path, duration, curve] {
            if (!self) return;
            trigger("fly");
            auto points = path.points;
            engine::tween::path(
                node(), points, duration, engine::tween::Space::Local,
                [this, self, path](int) {
                    if (!self) return;
                    // Counts waypoint callbacks itself. The launch already faces points[0], so the
                    // first callback makes the index 1 and turns toward points[1]; past the last
                    // point there is no turn.
                    const auto i = static_cast<std::size_t>(++pointIndex);
                    if (_isRotate && i < path.points.size())
                        node().localEuler = {0, 0, heading(node().localPosition, path.points[i])};
                    if (pointIndex == butterfly_flight::kFlyEndPoint) trigger("fly_end");
                })
                .setEase(curve)
                .onComplete([this, self] {
                    if (self) arrive();
                });
            // Shares the path's duration and curve, so the butterfly reaches its tree size as it
            // lands.
            engine::tween::scale(node(), glm::vec3(TreeScale(_level)), duration).setEase(curve);
        });
}

void ButterFly3d::arrive() {
    // Must be cleared before the GoFly call below, which returns at once while it is set.
    _isFly = false;
    pointIndex = 0;
    _scaleRate = TreeScale(_level);
    auto& random = platform::Random::current();
    // Draws of 7, 8 and 9 fly on, 3 chances in 10.
    if (random.rangeExclusive(0, 10) >= kChainFlights) {
        GoFly();
        return;
    }
    pose(landingDir == 1, poseIndex(_targetSlot), kPose);
}

void ButterFly3d::Recover() {
    scene().tweens().killAll(node());
    // An interrupted flight doesn't reach arrive, so its result is set here: _targetSlot is
    // already the destination, and the butterfly jumps there.
    if (_targetSlot) node().localPosition = _targetSlot->node().localPosition;
    _isFly = false;
    _isFreezed = true;
    if (animator) {
        animator->setSpeed(0);
        animator->setEnabled(false);
    }
}

void ButterFly3d::RemoveSelf() {
    // The slot and the stage's record are released first, while the node still exists.
    if (_targetSlot && stage) {
        _targetSlot->IsFree = true;
        stage->freeSlots.push_back(_targetSlot);
    }
    if (stage) stage->Forget(*this);
    node().destroy();
}

void ButterFly3d::Restart() {
    _isFreezed = false;
    if (animator) {
        animator->setEnabled(true);
        animator->setSpeed(1);
    }
    // Runs after the animator is enabled again, since it sets a pose trigger.
    ChangeState();
}

void ButterFly3d::ChangeState() {
    if (!stage || !stage->fatherBase || !stage->fatherBase->isShow || _isFly) return;
    auto& random = platform::Random::current();
    const bool right = random.rangeExclusive(0, 10) >= 5;
    const int index = poseIndex(_targetSlot);
    // Right-hand poses 2 and 3 turn in 0.51 s, the others in 0.5 s.
    pose(right, index, right && index >= 2 ? kPose + 0.01f : kPose);
}
