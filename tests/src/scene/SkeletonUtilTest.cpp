/*
 * Plays clips through SkeletonUtil on a small skeleton parsed from text, and checks when the
 * callbacks come and what is left registered. Each play is made under an integer owner, and the
 * static map mUnRegisterEventActions keeps the entries by that owner. Time moves only when a test
 * steps the engine, so the number of finished clips follows from the seconds run and the clip
 * lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LogUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "scene/SkeletonUtil.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::SkeletonAnimation;

// One bone, two skins and two clips: a second-long walk and a half-second chop.
const char* kFigure = R"({
  "name": "figure",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [],
  "skins": [{"name": "default", "attachments": {}}, {"name": "red", "attachments": {}}],
  "animations": [
    {"name": "walk", "duration": 1.0,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 30}]}}},
    {"name": "chop", "duration": 0.5,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}}
  ]
})";

// The map of handlers is static and outlives a test, so it is emptied before and after each one;
// leftovers under the same owner number would upset the checks of its size.
class SkeletonUtilTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SkeletonUtil::mUnRegisterEventActions.clear();
    }
    void TearDown() override {
        SkeletonUtil::mUnRegisterEventActions.clear();
        EngineTest::TearDown();
    }
    SkeletonAnimation* Figure() {
        std::string error;
        auto data = Engine::SkeletonData::FromText(kFigure, error);
        EXPECT_TRUE(data) << error;
        auto* s = Engine::GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData(data);
        return s;
    }
    // The added half rounds to the nearest whole step, since a bare cast would lose a step when
    // the division lands just under a whole number: 0.5 s gives 10 steps, 3.1 s gives 62.
    void Run(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
};

TEST_F(SkeletonUtilTest, ANewPlayOfTheSameOwnerReplacesItsHandler) {
    SkeletonAnimation* figure = Figure();
    int walks = 0, chops = 0;
    SkeletonUtil::PlayAnimation(7, figure, "", "walk", true, [&] { ++walks; });
    // Half a second is only half of the walk, so its handler has not been called when the chop
    // takes over, and walks must stay 0.
    Run(0.5f);
    SkeletonUtil::PlayAnimation(7, figure, "red", "chop", false, [&] { ++chops; });
    EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "chop");
    EXPECT_EQ(figure->skeleton()->skin()->name, "red");
    Run(2.0f);
    EXPECT_EQ(walks, 0);
    EXPECT_EQ(chops, 1) << "a one-shot reports once";
    // The walk's entry was replaced rather than joined by a second one, and the chop's entry stays
    // after the one-shot has ended.
    EXPECT_EQ(SkeletonUtil::mUnRegisterEventActions[7].size(), 1u);
}

TEST_F(SkeletonUtilTest, ALoopReportsEveryLoopAndOtherAnimationsAreNotReported) {
    SkeletonAnimation* figure = Figure();
    SkeletonAnimation* other = Figure();
    int walks = 0, otherChops = 0;
    SkeletonUtil::PlayAnimation(1, figure, "", "walk", true, [&] { ++walks; });
    SkeletonUtil::PlayAnimation(2, other, "", "chop", true, [&] { ++otherChops; });
    // A chop on another track of the walking figure is not its owner's animation.
    figure->state()->SetAnimation(1, "chop", true);
    // 3.1 s holds three ends of the one-second walk and six of the half-second chop, with 0.1 s to
    // spare so that rounding in the summed steps cannot lose the last end. If the chop on track 1
    // counted for owner 1, walks would be 9.
    Run(3.1f);
    EXPECT_EQ(walks, 3);
    EXPECT_EQ(otherChops, 6);
    // Forgetting one owner leaves the other.
    SkeletonUtil::UnRegisterAll(1);
    // Forgetting the same owner twice, or one that never played, must do nothing.
    SkeletonUtil::UnRegisterAll(1);
    SkeletonUtil::UnRegisterAll(99);
    Run(1.0f);
    EXPECT_EQ(walks, 3);
    EXPECT_EQ(otherChops, 8);  // 4.1 s of half-second chops
    EXPECT_FALSE(SkeletonUtil::mUnRegisterEventActions.count(1));
}

TEST_F(SkeletonUtilTest, AnOwnerMayPlayItsNextAnimationFromTheCallback) {
    SkeletonAnimation* figure = Figure();
    std::string heard;
    // The function refers to itself by reference, so it has to outlive the run. Each play from
    // inside it replaces the handler that is being called at that moment. The first two calls play
    // again and the third does not, so the chain ends after 1.5 s of the 3 s run.
    std::function<void()> chopAgain = [&] {
        heard += "c";
        if (heard.size() < 3) SkeletonUtil::PlayAnimation(3, figure, "", "chop", false, chopAgain);
    };
    SkeletonUtil::PlayAnimation(3, figure, "", "chop", false, chopAgain);
    Run(3.0f);
    EXPECT_EQ(heard, "ccc");
}

TEST_F(SkeletonUtilTest, AMissingAnimationCallsBackAtOnceAndIsLogged) {
    SkeletonAnimation* figure = Figure();
    int walks = 0, missing = 0;
    SkeletonUtil::PlayAnimation(5, figure, "", "walk", false, [&] { ++walks; });
    {
        TestSupport::LogCapture log;
        // The flag is shared by the whole program, so its old value is put back right after the
        // one call that needs it.
        const bool wasDebug = LogUtil::_isDebug;
        LogUtil::_isDebug = true;
        SkeletonUtil::PlayAnimation(5, figure, "", "dance", false, [&] { ++missing; });
        LogUtil::_isDebug = wasDebug;
        // No step has run since the play, so the callback came from within PlayAnimation itself.
        EXPECT_EQ(missing, 1);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "SendLogException"));
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "no animation 'dance' in figure"));
    }
    // The owner's earlier handler stays attached.
    EXPECT_EQ(SkeletonUtil::mUnRegisterEventActions[5].size(), 1u);
    // Started on the state directly, without SkeletonUtil, so a count in walks can come only from
    // the handler of the first play, which the failed one left in place.
    figure->state()->SetAnimation(0, "walk", false);
    Run(1.5f);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(missing, 1);
}

TEST_F(SkeletonUtilTest, NothingHappensWithoutAnAnimationAndGoneSkeletonsAreSafe) {
    int calls = 0;
    // Without a skeleton, or with one that has no data, the callback is not called at all, unlike
    // the missing clip name, which calls it at once.
    SkeletonUtil::PlayAnimation(4, nullptr, "", "walk", false, [&] { ++calls; });
    auto* empty = Engine::GameObject::Create("empty")->AddComponent<SkeletonAnimation>();
    SkeletonUtil::PlayAnimation(4, empty, "", "walk", false, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(SkeletonUtil::mUnRegisterEventActions.count(4));

    // Played without a callback: earlier handlers go, none is added.
    SkeletonAnimation* figure = Figure();
    SkeletonUtil::PlayAnimation(4, figure, "", "walk", true, [&] { ++calls; });
    SkeletonUtil::PlayAnimation(4, figure, "", "walk", true, nullptr);
    // The looping walk passes its end at 1 s, so a handler left over from the earlier play would
    // have counted.
    Run(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(SkeletonUtil::mUnRegisterEventActions.count(4));

    // A rebuilt state or a destroyed skeleton leaves a handler that is forgotten safely.
    SkeletonUtil::PlayAnimation(4, figure, "", "walk", true, [&] { ++calls; });
    figure->Initialize(true);
    SkeletonUtil::UnRegisterAll(4);
    SkeletonAnimation* doomed = Figure();
    SkeletonUtil::PlayAnimation(6, doomed, "", "walk", true, [&] { ++calls; });
    Engine::Object::Destroy(doomed->gameObject());
    // A frame passes after the Destroy, so the owner is forgotten only afterwards, while its entry
    // still refers to the old skeleton's handler.
    Step();
    SkeletonUtil::UnRegisterAll(6);
    EXPECT_EQ(calls, 0);
}

}  // namespace
