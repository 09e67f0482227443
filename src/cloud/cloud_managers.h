#pragma once

// Makes the cloud's managers through the bound singleton host, which places them on objects of the
// game's scene, so that they run its routines and end with it. Managers of an earlier scene in the same
// process are forgotten first. The leaderboards come before the sign-in that starts them, and the remote
// values' chain, which starts at once, comes last.
void PlaceCloudManagers();
