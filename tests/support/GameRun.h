#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "support/EngineTest.h"

namespace TestSupport {

// The game as it runs: the desktop program's start-up on a new save (tutorial done, the one-time data wipe
// done), its frame loop at 10 frames a second on the fixed clock (7 March 2024 10:00), the real map and
// scene.
//
//   class MineScenario : public TestSupport::GameRun {};
//   TEST_F(MineScenario, ...) { ASSERT_NO_FATAL_FAILURE(Start()); for (...) Frame(); Restart(); }
//   TEST_F(DeskScenario, ...) { ASSERT_NO_FATAL_FAILURE(Start(2)); TapAt(pile->transform()->position()); }
class GameRun : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One tenth of a second of play.
    void Frame();
    // Boots the game and runs until the map is restored and production runs.
    void Start();
    // The same on a new save at a progression level, until its loading window has gone too.
    void Start(int progressionLevel);
    // `seconds` of play, a frame at a time.
    void Run(float seconds);
    // A finger's quick press and release on a world point of the map, clear of the scene root's tap
    // throttle.
    void TapAt(Engine::Vector3 world);
    // Boots the game as a new player's first start does (the tutorial ahead) and runs until the map is
    // restored, the HUD is up and production runs.
    void StartNewPlayer();
    // Ends this run of the program (its quit writes the saves) and starts a new one on the same folder,
    // `awayMs` later on the clock.
    void Restart(int64_t awayMs = 1000);
    // The scene root made its controls: the map is restored.
    static bool Restored();
    // The camera at its closest, centred on the world point, for a picture of what stands there.
    void LookAt(Engine::Vector3 world);
};

}  // namespace TestSupport
