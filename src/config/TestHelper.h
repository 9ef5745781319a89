#pragma once

// Developer switches, all off at start; only the developer window flips them, and the rules read them
// beside their configured values.
struct TestHelper {
    static inline bool UseTestHarvestPlanter = false;
    static constexpr int TestPlanterInterval = 10;
    static constexpr int TestHarvestMutiple = 5;

    static inline bool UseTestTempAutoOrder = false;
    static constexpr int TestTempAutoOrderOverTime = 30;
    static constexpr int TestTempAutoOrderCoolDown = 60;

    static inline bool UseTestBubbleInterval = false;
    static constexpr int TestBubbleInterval = 10;

    static inline bool UseTestOverallEventInterval = false;
    static constexpr int TestOverallEventInterval = 30;

    static inline bool UseTestMineralProduceTime = false;
    static constexpr int TestMineralProduceTime = 30;
};
