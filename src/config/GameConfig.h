#pragma once

namespace Brenlow::Game {

// Base movement speeds of the moving actors, in scene units per second, and the global speed-up ratio.
// An actor moves at its base speed x its level's speed ratio x its speed-up ratio.
struct GameConfig {
    static constexpr float TEST_SPEED = 1.0f;
    static constexpr float FORKLIFT_BASE_SPEED = TEST_SPEED * 6.0f;
    static constexpr float TRACK_BASE_SPEED = TEST_SPEED * 4.0f;
    static constexpr float TRUCK_BASE_SPEED = TEST_SPEED * 15.0f;
    static constexpr float LOGTRUCK_BASE_SPEED = TEST_SPEED * 7.0f;
    static constexpr float TRAIN_CAR_BASE_SPEED = TEST_SPEED * 20.0f;
    static constexpr float MINECART_MINI_BASE_SPEED = TEST_SPEED * 4.0f;
    static constexpr float PEEL_WORKER_BASE_MOVE_SPEED = TEST_SPEED * 6.5f;
    static constexpr float CUT_WORKER_BASE_MOVE_SPEED = TEST_SPEED * 6.5f;
    static constexpr float WORKER_BASE_MOVE_SPEED = TEST_SPEED * 3.5f;

    // Written by the scene's speed control when a global speed-up starts or ends.
    static inline float m_globalSpeedRatio = 1.0f;
};

}  // namespace Brenlow::Game
