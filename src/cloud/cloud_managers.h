#pragma once

namespace engine {
class Scene;
}

// Places the cloud's managers on objects of the scene, so that they run its routines and end with it.
// Managers of an earlier scene in the same process are forgotten first. The leaderboards come before
// the sign-in that starts them, and the remote values' chain, which starts at once, comes last.
void PlaceCloudManagers(engine::Scene& scene);

// Forgets the placed managers, so that the next Instance makes new ones; for tests, once their objects
// have been destroyed.
void ForgetCloudManagers();
