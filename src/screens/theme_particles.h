#pragma once

namespace engine {
class Scene;
}

// The sections' particle effects behind the board, each a template under "Prefabs/Particle effects/".
// An effect fills its parent; its emitters are the children of the second child of its first child,
// which the theme moves to the placements of the particle table.
namespace screens {

void registerThemeParticles(engine::Scene& scene);

} // namespace screens
