#include "config/TestHelper.h"

#include "engine/core/Runtime.h"

namespace {
// Every switch off again when a runtime ends.
const Engine::Runtime::StaticReset kReset([] {
    TestHelper::UseTestHarvestPlanter = false;
    TestHelper::UseTestTempAutoOrder = false;
    TestHelper::UseTestBubbleInterval = false;
    TestHelper::UseTestOverallEventInterval = false;
    TestHelper::UseTestMineralProduceTime = false;
});
}  // namespace
