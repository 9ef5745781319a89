#pragma once

// The developer harness's start-up: the game's start-up objects up to the game manager, then the
// harness's scene in place of the game layer and its map. The harness root runs the game's data start-up
// on the harness layout at its first frame. The program's data root must be the harness's own
// (HarnessDataRoot::Claim); failures go to StartupFailure.
struct HarnessStartup {
    static void Boot();
};
