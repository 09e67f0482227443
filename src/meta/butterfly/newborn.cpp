/*
 * Passes births, removals and take-offs from the interface to the tree of the current event's
 * place. That place is looked up afresh on each call, and without one the request is dropped
 * silently.
 */
#include "meta/butterfly/newborn.h"

#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/butterfly/butterfly_art.h"
#include "meta/butterfly/tree_base.h"

namespace newborn {

namespace {

TreeBase* eventPlace() {
    auto* control = UIControl::selfInstance;
    auto* scenes = control ? control->butterflyActivityBase : nullptr;
    return scenes ? scenes->GetSceneById(GameUser::Instance().butterActicity) : nullptr;
}

// Where the point shows on screen, in the holder's space as the interface camera sees it.
glm::vec3 under(const engine::Node& point, const TreeBase& tree) {
    auto* canvas = engine::Canvas::of(point);
    auto* camera = tree.interfaceCamera ? tree.interfaceCamera->get<engine::Camera>() : nullptr;
    // Without a canvas, camera or current stage, the birth still goes ahead, at the origin. The
    // point is local to the current stage's holder, so it does not carry over to another stage.
    if (!canvas || !camera || !tree._currentTree) return {0, 0, 0};
    const glm::vec3 world = camera->screenToWorld(canvas->screenCenterOf(point));
    return tree._currentTree->butterflyFather->worldToLocal(world);
}

} // namespace

void bear(const engine::Node& point, int id, int kind, int level, const std::string& name, bool compose,
          const std::vector<int>& used) {
    if (auto* tree = eventPlace())
        tree->CreateNewButterFly(under(point, *tree), compose, id, kind, level, name, used);
}

void remove(int id) {
    if (auto* tree = eventPlace()) tree->deleButterfly(id);
}

void launch() {
    if (auto* tree = eventPlace()) tree->GotoTarget();
}

std::string kindName(int place, int kind) {
    auto* control = UIControl::selfInstance;
    const auto index = static_cast<std::size_t>(butterfly_art::kindIndex(place, kind));
    // The control's list comes first, then the built-in name: place 2, kind 4 is index 22, "Peony
    // Swirl". A negative index turns huge in the cast and fails this test.
    if (control && index < control->kindsOfName.size()) return control->kindsOfName[index];
    return std::string(butterfly_art::KindOf(place, kind).name);
}

} // namespace newborn
