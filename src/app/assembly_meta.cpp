/*
 * Sets up the butterfly activity: its places in the world with their cameras, the screens that
 * show them and the button on the home screen that leads in. The places come first and are shared
 * through the controller, next to a flat list of the kinds' names. The entry is bound in a
 * separate call, since it needs the home screen.
 */
#include "app/assembly_parts.h"
#include "app/game.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/butterfly_art.h"
#include "meta/butterfly/tree_base.h"
#include "meta/butterfly_entry.h"
#include "meta/ui_activity1_poster.h"
#include "meta/ui_activity_butterfly_merge.h"
#include "meta/ui_activity_map_info.h"
#include "meta/ui_activity_new_pupa.h"
#include "meta/ui_burtterfly_map.h"
#include "meta/ui_butterfly.h"
#include "screens/ui_home.h"

namespace letterwing {
namespace {

// The places paint under the butterfly canvas; new-borns over it, as they leave a dialog.
constexpr int kPlaceDepth = engine::CanvasOrder::Butterfly - 10;
constexpr int kNewbornDepth = engine::CanvasOrder::Butterfly + 50;
// Seen by this camera, a new-born in a dialog shows at about the size it keeps as it takes off.
constexpr float kNewbornView = 40;

void placeScenes(engine::Scene& scene, UIControl& control) {
    engine::Node& holder = scene.create("ButterflyActivityBase");
    auto& places = holder.add<ButterflyActivityBase>();
    engine::Node& eye = scene.create("newbornCamera");
    // Moved off the origin along z, so that it looks at new-borns from a distance; being
    // orthographic, it shows them at the same size however far they are.
    eye.localPosition = {0, 0, 100};
    auto& camera = eye.add<engine::Camera>();
    camera.orthographicSize = kNewbornView;
    // Only the interface layer is drawn, so a new-born has to be on that layer to be seen over a
    // dialog.
    camera.cullingMask = engine::layerBit(ButterFly3d::kInterfaceLayer);
    camera.depth = kNewbornDepth;
    // Places are appended in number order, so an index in activitiesScenes is the place's number.
    // All of them share the one new-born camera.
    for (int place = 0; place < butterfly_art::kPlaces; ++place) {
        TreeBase& tree = butterfly_art::BuildPlace(holder, place);
        tree.butterFlyCamera->get<engine::Camera>()->depth = kPlaceDepth;
        tree.interfaceCamera = &eye;
        tree.touchBase = &tree.node().add<TouchBase>();
        places.activitiesScenes.push_back(&tree);
    }
    control.butterflyActivityBase = &places;
    // The names lie place by place, so a kind is found at place * kKindsPerPlace + kind. With five
    // kinds to a place, for example, kind 1 of place 2 would be at 11. Changing the nesting of
    // these loops would change every such index.
    for (int place = 0; place < butterfly_art::kPlaces; ++place)
        for (int kind = 0; kind < butterfly_art::kKindsPerPlace; ++kind)
            control.kindsOfName.emplace_back(butterfly_art::KindOf(place, kind).name);
}

void bindEntry(UIControl& control) {
    UIHome& home = *control.uIHome;
    // The icon, its button and the object to animate may each be absent; the entry is built only
    // when all are there.
    auto* button = home.butterflyIcon ? home.butterflyIcon->get<engine::Button>() : nullptr;
    if (home.butterflyObj && button) Butterfly::Build(*home.butterflyObj, *button);
}

} // namespace

void placeMeta(Game& game, engine::Node& activity, engine::Node& main, UIControl& control) {
    placeScenes(game.scene(), control);
    control.uIButterfly = &UIButterfly::Build(activity);
    control.uIBurtterflyMap = &UIBurtterflyMap::Build(activity);
    control.uIActivityMapInfo = &UIActivityMapInfo::Build(activity);
    control.UIActivityNewPupa = &UIActivityNewPupa::Build(activity);
    control.uIActivityButterfly_Merge = &UIActivityButterfly_Merge::Build(activity);
    control.uIActivity1_Poster = &UIActivity1_Poster::Build(main);
}

void bindMetaLinks(UIControl& control) {
    bindEntry(control);
}

} // namespace letterwing
