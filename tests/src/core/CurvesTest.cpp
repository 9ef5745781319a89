#include <gtest/gtest.h>

#include "core/Curves.h"
#include "support/EngineTest.h"

namespace {

class CurvesTest : public TestSupport::EngineTest {};

TEST_F(CurvesTest, CurvesLiveOnOneObject) {
    Curves* c = Curves::I();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Curves::I(), c);
    EXPECT_FLOAT_EQ(c->WindowEnterCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(c->WindowEnterCurve.Evaluate(1.0f), 1.0f);
    EXPECT_GT(c->WindowEnterCurve.Evaluate(0.65f), 1.0f);
    // A bounded drag is not damped at its edge and fully damped at its overshoot limit.
    EXPECT_FLOAT_EQ(c->AttenuationCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(c->AttenuationCurve.Evaluate(1.0f), 1.0f);
}

}  // namespace
