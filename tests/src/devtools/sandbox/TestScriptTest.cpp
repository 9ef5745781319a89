/*
 * Checks the curve functions of TestScript on plain point lists, then its path experiments on a
 * component in a scene. The curve tests pin the number of samples, the end points and a few values
 * worked out by hand, including lists too short for a full curve and counts of zero or less.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Debuger.h"
#include "devtools/sandbox/TestScript.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using Engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TestScriptCurves, CatmullRomSegmentsCountAndUseTheEndsTwice) {
    const std::vector<Vector3> three{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // One point on an open path gives a list that is present but empty, while no points give no
    // list at all, so callers must test the optional before reading it.
    EXPECT_TRUE(TestScript::DrawCatmullRomSpline(10, false, {{5, 5, 0}})->empty());
    EXPECT_FALSE(TestScript::DrawCatmullRomSpline(10, false, {}).has_value());
    // Each segment yields its steps plus one: 2 open segments of 11 make 22, and closing the path
    // adds a third for 33.
    EXPECT_EQ(TestScript::DrawCatmullRomSpline(10, false, three)->size(), 22u);
    EXPECT_EQ(TestScript::DrawCatmullRomSpline(10, true, three)->size(), 33u);
    // Too few points for a neighbour borrow the nearest one instead of reading past the list.
    EXPECT_EQ(TestScript::DrawCatmullRomSpline(4, false, {{0, 0, 0}, {1, 0, 0}})->size(), 5u);
    EXPECT_EQ(TestScript::DrawCatmullRomSpline(4, true, {{0, 0, 0}})->size(), 5u);

    const std::vector<Vector3> four{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    const std::vector<Vector3> spline = *TestScript::DrawCatmullRomSpline(4, false, four);
    ASSERT_EQ(spline.size(), 15u);
    ExpectNear(spline.front(), four[0]);
    // Index 4 is the last sample of the first segment; the second segment starts at the same
    // point, so joints appear twice.
    ExpectNear(spline[4], four[1]);
    ExpectNear(spline.back(), four[3]);
    // The first segment is the curve of (p0, p0, p1, p2), the last of (p1, p2, p3, p3).
    ExpectNear(spline[2], TestScript::GetCatmullRomPosition(0.5f, four[0], four[0], four[1], four[2]));
    // Index 12 is 2 * 5 + 2, the middle sample of the third segment, at t = 2/4.
    ExpectNear(spline[12], TestScript::GetCatmullRomPosition(0.5f, four[1], four[2], four[3], four[3]));

    std::vector<Vector3> ends;
    // One step samples t = 0 and t = 1, and the curve runs between the two middle points, with the
    // outer ones only shaping it.
    TestScript::GetCatmullRomSplinePos(1, ends, four[0], four[1], four[2], four[3]);
    ASSERT_EQ(ends.size(), 2u);
    ExpectNear(ends[0], four[1]);
    ExpectNear(ends[1], four[2]);
    // A count of zero or less adds nothing to the list.
    for (int none : {0, -3}) {
        std::vector<Vector3> empty;
        TestScript::GetCatmullRomSplinePos(none, empty, four[0], four[1], four[2], four[3]);
        EXPECT_TRUE(empty.empty()) << none;
    }
}

TEST(TestScriptCurves, BezierSamplesEndWithTheLastPointAndLeaveTheCallersPoints) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}};
    const std::vector<Vector3> copy = line;
    const std::vector<Vector3> crowd = TestScript::BezierCurveWithUnlimitPoints(line, 10);
    EXPECT_EQ(line.size(), copy.size());
    ExpectNear(line[0], copy[0]);  // the caller's points are untouched
    ASSERT_EQ(crowd.size(), 11u);
    // Each sample on the rest of the curve: u = 0, 0.1, 0.28, 0.496...
    for (auto [i, u] : {std::pair{0, 0.0f}, {1, 0.1f}, {2, 0.28f}, {3, 0.496f}, {4, 0.6976f}})
        EXPECT_NEAR(crowd[static_cast<size_t>(i)].x, u, 1e-4f) << i;
    ExpectNear(crowd.back(), line.back());

    const std::vector<Vector3> quad =
        TestScript::GetBezierCurveWithThreePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 10);
    ASSERT_EQ(quad.size(), 11u);
    // Halfway, the weights are 1/4, 1/2 and 1/4: x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    ExpectNear(quad[5], {1, 1, 0});
    ExpectNear(quad.back(), {2, 0, 0});
    // The size is not simply the count plus one: 5 gives 7 points, and 0 or -4 still gives 3.
    EXPECT_EQ(TestScript::GetBezierCurveWithThreePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 5).size(), 7u);
    EXPECT_EQ(TestScript::GetBezierCurveWithThreePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0).size(), 3u);
    EXPECT_EQ(TestScript::GetBezierCurveWithThreePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, -4).size(), 3u);

    const std::vector<Vector3> three{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    ExpectNear(TestScript::UnlimitBezierCurve(three, 0.0f), three[0]);
    ExpectNear(TestScript::UnlimitBezierCurve(three, 0.5f), {1, 1, 0});
    TestScript script;
    ExpectNear(script.BezierMethod(0.5f, three), {1, 1, 0});
    TestSupport::LogCapture logs;
    ExpectNear(script.BezierMethod(0.5f, {}), {0, 0, 0});
}

class TestScriptScene : public TestSupport::EngineTest {};

TEST_F(TestScriptScene, PathExperimentsWithoutPointsOnlyResetAndFlip) {
    auto* script = Engine::GameObject::Create("sandbox")->AddComponent<TestScript>();
    script->Test_8();
    EXPECT_TRUE(script->loopFlag());
    // Test_7 leaves the flag alone; had it cleared the flag, the next Test_8 would turn it on
    // again instead of off.
    script->Test_7();
    script->Test_8();
    EXPECT_FALSE(script->loopFlag());
    script->foceObjList = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    script->Test_8();
    // 90 frames of 1/30 s give the path three seconds to run.
    Step(90, 1.0f / 30.0f);  // nothing to move without a target: no failure either
    TestSupport::LogCapture logs;
    Debuger::EnableDebugLog(true);
    TestScript::TestRunTime([] {});
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, "运行时间:"));
}

}  // namespace
