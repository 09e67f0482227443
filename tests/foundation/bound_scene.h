#pragma once

#include "engine/core/scene.h"
#include "foundation/singleton.h"

#include <memory>

namespace bound_scene_detail {

// Outlives the scene, as the game's services do: the managers' types are let go only once the scene
// has destroyed them.
struct Managers {
    std::unique_ptr<foundation::SceneSingletonHost> host;
    ~Managers() { foundation::SingletonHost::bind(nullptr); }
};

} // namespace bound_scene_detail

// A test's scene where managers are found and placed, as in the game; binding it starts a fresh run of
// them. A manager destroyed while its type is still bound counts as the app quitting, and its Instance
// would answer nothing to every later test of the process.
class BoundScene : private bound_scene_detail::Managers, public engine::Scene {
public:
    BoundScene() {
        host = std::make_unique<foundation::SceneSingletonHost>(*this);
        foundation::SingletonHost::bind(host.get());
    }
};
