/*
 * Runs the butterfly trees: which stage shows, which perch each butterfly holds, and when
 * butterflies move by themselves or through touch. A place is loaded by InitTree, which picks the
 * stage first and then adds the saved butterflies over several frames. From then on ShowTree and
 * HideTree switch isShow, which gates both the stage's timers and the touches. A new-born is kept
 * in newOne from its creation until GotoTarget launches it, even if the tree changes level in
 * between. Code that changes stage must move the butterflies before SetStage, since that is where
 * perches are matched again.
 */
#include "meta/butterfly/tree_base.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "engine/world/camera.h"
#include "engine/world/quad.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "meta/butterfly/butter_fly3d.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <utility>

namespace {

// Compared with a squared distance, so two perches count as one place when they are less than
// 0.00001 units apart.
constexpr float kSamePlace = 1e-10f;

struct Side {
    float xLo, xHi, yLo, yHi;
};
constexpr Side kLeft{-11, -9, 0, 10};
constexpr Side kRight{9, 11, -3, 0};

float distance2(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

// Picks a side at random and a point within that side's range. The perch joins slots as well as
// freeSlots, so it stays part of the stage for later butterflies.
Slot3d& Tree3d::makeSlot() {
    auto& random = platform::Random::current();
    const bool right = random.rangeExclusive(0, 2) == 0;
    const Side& side = right ? kRight : kLeft;
    engine::Node& node = scene().create("slot_extra", &this->node());
    node.localPosition = {random.rangeInclusive(side.xLo, side.xHi) * besideScale,
                          random.rangeInclusive(side.yLo, side.yHi) * besideScale,
                          trashDepths[right ? 1 : 0].z};
    auto& slot = node.add<Slot3d>();
    slots.push_back(&slot);
    freeSlots.push_back(&slot);
    return slot;
}

// The chosen perch leaves freeSlots at once, so the next call can't hand it out again. The list
// can't be empty at the draw, because makeSlot adds to it.
Slot3d& Tree3d::FindFreeSlot() {
    if (freeSlots.empty()) makeSlot();
    const int pick = platform::Random::current().rangeExclusive(0, static_cast<int>(freeSlots.size()));
    Slot3d& slot = *freeSlots[static_cast<std::size_t>(pick)];
    freeSlots.erase(freeSlots.begin() + pick);
    return slot;
}

// Lists the perches whose flag says free, then takes out those the butterflies hold. After a level
// change _targetSlot still points to a perch of the former stage, so perches are matched by
// position, and the butterfly is pointed to this stage's own perch.
void Tree3d::CheckFreeSlots() {
    freeSlots.clear();
    for (auto* slot : slots)
        if (slot->IsFree) freeSlots.push_back(slot);
    for (auto* butterfly : butterFlies) {
        if (!butterfly->_targetSlot) continue; // a new-born has no perch yet
        const glm::vec3 at = butterfly->_targetSlot->node().localPosition;
        for (auto* slot : slots) {
            if (distance2(slot->node().localPosition, at) >= kSamePlace) continue;
            slot->IsFree = false;
            std::erase(freeSlots, slot);
            butterfly->_targetSlot = slot;
        }
    }
}

// The stage and the list are set before BeNewCreated runs, and newOne remembers the butterfly for
// the later launch.
ButterFly3d& Tree3d::CreateNewButterFly(int id, int kind, int level, const std::string& name,
                                        glm::vec3 point) {
    ButterFly3d& made = butterFlyPres(*butterflyFather, kind);
    made.stage = this;
    butterFlies.push_back(&made);
    made.BeNewCreated(*butterflyFather, id, level, name, point);
    newOne = &made;
    return made;
}

void Tree3d::RemoveButterById(int id) {
    const auto walking = butterFlies; // each one leaves the list as it goes
    for (auto* butterfly : walking)
        if (butterfly->selfId == id) butterfly->RemoveSelf();
}

// Clearing newOne along with the list entry keeps GotoTarget from launching a butterfly that has
// left.
void Tree3d::Forget(ButterFly3d& butterfly) {
    std::erase(butterFlies, &butterfly);
    if (newOne == &butterfly) newOne = nullptr;
}

// Walks the node tree with its own stack and skips the whole branch under butterflyFather, so
// butterflies keep their colour while the stage fades. The value is stored so that the next fade
// can start from it.
void Tree3d::setAlpha(float a) {
    alpha = a;
    std::vector<engine::Node*> open{&node()};
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        if (n == butterflyFather) continue;
        if (auto* q = n->get<engine::Quad>()) q->color.a = a;
        for (const auto& child : n->children())
            open.push_back(child.get());
    }
}

void Tree3d::fadeTo(float to, bool offAtEnd) {
    // A new fade of this stage replaces the one under way.
    const std::string tag = "stage fade " + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    scene().tweens().killTag(tag);
    auto& fade =
        engine::tween::value(node(), alpha, to, kFadeSeconds, [this, self = node().handle()](float a) {
            if (self) setAlpha(a);
        });
    fade.setTag(tag);
    if (offAtEnd) {
        fade.onComplete([self = node().handle()] {
            if (auto* n = self.get()) n->setActive(false);
        });
    }
}

void Tree3d::FadeIn() {
    // The node may have been switched off at the end of an earlier fade out, so it must be on
    // before it can be seen fading in.
    node().setActive(true);
    fadeTo(1, false);
}

void Tree3d::FadeOut() {
    if (node().activeSelf()) fadeTo(0, true);
}

// The level must be a valid index, as at() throws otherwise; InitTree clamps it and UpLevelTree
// checks it beforehand. CheckFreeSlots comes last because it works on the newly chosen stage.
void TreeBase::SetStage(int treeLevel) {
    for (int i = 0; i < static_cast<int>(tree3Ds.size()); ++i) {
        Tree3d& stage = *tree3Ds[static_cast<std::size_t>(i)];
        if (i == treeLevel) {
            stage.FadeIn();
        } else {
            stage.FadeOut();
            stage.node().localPosition = {0, 0, 0};
        }
    }
    _currentTree = tree3Ds.at(static_cast<std::size_t>(treeLevel));
    _currentTree->CheckFreeSlots();
}

// Works for a lower level as well as a higher one. A negative level, or a call before any stage is
// set, also does nothing.
void TreeBase::UpLevelTree(int treeLevel) {
    if (treeLevel < 0 || treeLevel >= static_cast<int>(tree3Ds.size()) || !_currentTree) return;
    Tree3d& next = *tree3Ds[static_cast<std::size_t>(treeLevel)];
    Tree3d& old = *_currentTree;
    if (&next == &old) return;
    for (auto* butterfly : old.butterFlies) {
        butterfly->node().setParent(next.butterflyFather, butterfly->_targetSlot == nullptr);
        butterfly->stage = &next;
        next.butterFlies.push_back(butterfly);
    }
    old.butterFlies.clear();
    if (old.newOne) next.newOne = std::exchange(old.newOne, nullptr); // still to be launched from there
    // The old stage has no butterflies now, so its perches are all freed for a later return to it.
    for (auto* slot : old.slots)
        slot->IsFree = true;
    old.freeSlots = old.slots;
    // Must follow the move: CheckFreeSlots goes through the new stage's butterflies to find their
    // perches there.
    SetStage(treeLevel);
}

void TreeBase::CreateNewButterFly(glm::vec3 tarPos, bool isCompose, int newId, int newkind, int newlevel,
                                  const std::string& newname, const std::vector<int>& oldid) {
    if (!_currentTree) return;
    if (isCompose)
        for (int id : oldid)
            _currentTree->RemoveButterById(id);
    _currentTree->CreateNewButterFly(newId, newkind, newlevel, newname, tarPos);
}

void TreeBase::deleButterfly(int id) {
    if (_currentTree) _currentTree->RemoveButterById(id);
}

// Carries the new-born from the dialog camera's view to the scene camera's by way of its screen
// point. If either camera is absent, it is launched from where it stands.
void TreeBase::GotoTarget() {
    if (!_currentTree || !_currentTree->newOne) return;
    ButterFly3d& born = *_currentTree->newOne;
    auto* from = interfaceCamera ? interfaceCamera->get<engine::Camera>() : nullptr;
    auto* to = butterFlyCamera ? butterFlyCamera->get<engine::Camera>() : nullptr;
    if (from && to) {
        const glm::vec2 onScreen = from->worldToScreen(born.node().worldPosition());
        const float depth = butterFlyCamera->worldPosition().z; // to the scene's plane
        born.node().setWorldPosition(to->screenToWorld(onScreen, depth));
    }
    born.GotoTarget();
}

namespace {

constexpr float kLaunchGap = 0.05f;
constexpr float kPressSlop = 20;
constexpr float kTouchAway = 1900;

// After a long press, every butterfly takes off in turn.
engine::Routine launchAll(engine::NodeHandle stageNode) {
    // The stage and its list are fetched again after each wait, since butterflies may leave or the
    // node may go meanwhile. With 20 butterflies the last takes off after about one second.
    for (std::size_t i = 0;; ++i) {
        co_await engine::Seconds{kLaunchGap};
        auto* node = stageNode.get();
        if (!node) co_return;
        auto& flock = node->get<Tree3d>()->butterFlies;
        if (i >= flock.size()) co_return;
        flock[i]->GoFly();
    }
}

// Touches count when no dialog is open or the butterfly screen is the topmost one.
bool touchesReachScene() {
    auto* control = UIControl::selfInstance;
    return !control || control->UIStack.empty() || control->UIStack.back() == "UIButterfly";
}

} // namespace

void Tree3d::StartLongPress() {
    longPressTime = 0;
    isLongPress = true;
}

void Tree3d::update(float dt) {
    if (!fatherBase || !fatherBase->isShow || fatherBase->_currentTree != this) return;
    if (isLongPress) {
        longPressTime += dt;
        if (longPressTime >= longPressInterval) {
            // Cleared before the launch, so one press starts the routine once however long it is
            // held.
            isLongPress = false;
            scene().routines().start(node(), launchAll(node().handle()));
        }
    }
    idle(dt);
}

// Waits out the interval, then lets one butterfly act. With 10 butterflies and a rate of 5 that is
// every 0.5 seconds, so a fuller tree is livelier. The early return for an empty tree also keeps
// the division from having a zero count.
void Tree3d::idle(float dt) {
    if (butterFlies.empty()) return;
    if (interval > 0) {
        interval -= dt;
        return;
    }
    const int count = static_cast<int>(butterFlies.size());
    interval = _intervalRate / static_cast<float>(count);
    auto& random = platform::Random::current();
    // Draws at random up to as many times as there are butterflies, passing over those flying or
    // frozen. The same one can be drawn twice, so a round may end with no action.
    for (int draw = 0; draw < count; ++draw) {
        ButterFly3d* pick = butterFlies[static_cast<std::size_t>(random.rangeExclusive(0, count))];
        if (pick->_isFly || pick->_isFreezed) continue;
        // The draw is 0 to 9, so a rate of 2 means flying for 0 and 1, two times in ten.
        if (random.rangeExclusive(0, 10) < flyStateRate)
            pick->GoFly();
        else
            pick->ChangeState();
        return;
    }
}

namespace {

struct Saved {
    int id, kind, level;
    std::string name;
};

// One butterfly a frame, so that loading keeps moving.
engine::Routine placeSaved(engine::NodeHandle scene, std::vector<Saved> saved) {
    // The node is looked up again each turn because the scene may be gone after a frame's wait.
    // The current stage is also read anew, so a level change during loading sends the remaining
    // butterflies to the new stage.
    for (const Saved& s : saved) {
        auto* node = scene.get();
        if (!node) co_return;
        auto* tree = node->get<TreeBase>();
        Tree3d& stage = *tree->_currentTree;
        ButterFly3d& b = stage.butterFlyPres(*stage.butterflyFather, s.kind);
        b.stage = &stage;
        stage.butterFlies.push_back(&b);
        b.InitButterFly(stage.FindFreeSlot(), *stage.butterflyFather, s.id, s.level, s.name);
        co_await engine::EndOfFrame{};
    }
    if (auto* node = scene.get()) node->get<TreeBase>()->HideTree();
}

// Lets the saved lists be shorter than the butterfly count; the index must not be negative.
template <class T> T entry(const std::vector<T>& list, int i, T fallback) {
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : fallback;
}

} // namespace

// butterNum decides how many are made: with 3 butterflies and only two names, the third gets an
// empty name. tree3Ds must already hold at least one stage for the clamp to have a valid range.
void TreeBase::InitTree(int treeLevel, int butterNum, const std::vector<int>& ids,
                        const std::vector<int>& kinds, const std::vector<int>& levels,
                        const std::vector<std::string>& names) {
    // Drawn out of its vector form, the backdrop takes more than a frame: the event's place reads it
    // ahead, while loading.
    if (auto* renderer = engine::Renderer::current();
        renderer && sceneID == GameUser::Instance().butterActicity && !backgroundPicture.empty())
        renderer->textures().prefetch(backgroundPicture);
    // The stage must be set before the routine starts, since placeSaved uses _currentTree without
    // a check.
    SetStage(std::clamp(treeLevel, 0, static_cast<int>(tree3Ds.size()) - 1));
    std::vector<Saved> saved;
    saved.reserve(static_cast<std::size_t>(std::max(0, butterNum)));
    for (int i = 0; i < butterNum; ++i)
        saved.push_back(
            {entry(ids, i, 0), entry(kinds, i, 0), entry(levels, i, 0), entry(names, i, std::string{})});
    scene().routines().start(node(), placeSaved(node().handle(), std::move(saved)));
}

void TreeBase::ShowTree() {
    if (butterFlyCamera) butterFlyCamera->setActive(true);
    isShow = true;
    // Puts the touch point far off in depth, so a position left from an earlier showing disturbs
    // no butterfly.
    if (touchPoint) touchPoint->localPosition = {0, 0, kTouchAway};
    if (_currentTree)
        for (auto* b : _currentTree->butterFlies)
            b->Restart();
}

void TreeBase::HideTree() {
    isShow = false;
    if (butterFlyCamera) butterFlyCamera->setActive(false);
    if (_currentTree)
        for (auto* b : _currentTree->butterFlies)
            b->Recover();
}

void ButterflyActivityBase::awake() {
    if (!instance) instance = this;
}

void ButterflyActivityBase::onDestroy() {
    if (instance == this) instance = nullptr;
}

// The chosen scene is only switched on here; its isShow stays as it was until ShowCurScene. An
// index that matches no scene switches them all off and leaves _curScene unchanged.
void ButterflyActivityBase::SetCurScene(int index) {
    for (auto* s : activitiesScenes) {
        const bool chosen = s->sceneID == index;
        if (chosen)
            _curScene = s;
        else
            s->isShow = false;
        s->node().setActive(chosen);
    }
}

void ButterflyActivityBase::ShowCurScene() {
    if (auto* s = GetCurScene()) s->ShowTree();
}

// Falls back to the first scene and remembers it; null only when there are no scenes.
TreeBase* ButterflyActivityBase::GetCurScene() {
    if (!_curScene && !activitiesScenes.empty()) _curScene = activitiesScenes.front();
    return _curScene;
}

TreeBase* ButterflyActivityBase::GetSceneById(int id) const {
    TreeBase* found = nullptr;
    for (auto* s : activitiesScenes)
        if (s->sceneID == id) found = s;
    return found;
}

void TreeBase::start() {
    if (!touchBase) return;
    // The handle is tested at each touch, because the registered function may outlive this scene.
    touchBase->RegistTouchFunc(
        [this, self = node().handle()](int, TouchBase::TouchBaseType type, glm::vec3 at) {
            if (self) OnTouch(static_cast<int>(type), at);
        });
}

void TreeBase::update(float dt) {
    if (touchBase) touchBase->InvokeUpdate(dt);
}

namespace {

// Whether a press here lands on a button or another control of the screen in front.
bool controlUnder(glm::vec3 at) {
    const engine::Input* input = engine::Input::current();
    if (!input) return false;
    const engine::Node* target = input->probe({at.x, at.y}).target;
    return target && target->get<engine::Selectable>();
}

} // namespace

void TreeBase::OnTouch(int touchType, glm::vec3 touchPos) {
    if (!isShow || !touchesReachScene() || !_currentTree) return;
    using Type = TouchBase::TouchBaseType;
    const auto type = static_cast<Type>(touchType);
    // Who owns the press is settled when it begins and holds until it finishes, so sliding off a
    // button doesn't start moving the touch point. Each new press decides afresh.
    if (type == Type::TouchBegan) _pressTaken = controlUnder(touchPos);
    if (_pressTaken) {
        if (type == Type::TouchFinished) _pressTaken = false;
        return;
    }
    auto* camera = butterFlyCamera ? butterFlyCamera->get<engine::Camera>() : nullptr;
    auto placeTouch = [&](float depth) {
        if (!touchPoint || !camera) return;
        const glm::vec3 world = camera->screenToWorld({touchPos.x, touchPos.y});
        touchPoint->localPosition = {world.x, world.y, depth};
    };
    switch (type) {
    case Type::TouchBegan:
        _startTouchPos = touchPos;
        _currentTree->StartLongPress();
        break;
    case Type::TouchMove:
        // Measured in screen pixels from where the press began: a move of 12 across and 16 down is
        // exactly 20 and cancels. Coming back doesn't restart the timer.
        if (glm::distance(glm::vec2(touchPos), glm::vec2(_startTouchPos)) >= kPressSlop)
            _currentTree->CancelLongPress();
        // Depth 0 brings the touch point into the scene while the finger moves; lifting the finger
        // sends it away again.
        placeTouch(0);
        break;
    case Type::TouchFinished:
        _currentTree->CancelLongPress();
        placeTouch(kTouchAway);
        break;
    }
}
