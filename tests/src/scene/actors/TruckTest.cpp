/*
 * Checks the Truck prefab: turn clips, run and idle clips, facing towards a target, speed, engine
 * sound and the cargo covers. A turn is a chain of clips that ends in a callback, so the tests
 * record the body's clip frame by frame until that callback sets a flag. SetCarOrientation snaps
 * to a facing without such a chain and is used to put the truck in a known starting state. Driving
 * combines these parts: RunToPosition turns the truck, scales its clip speed and runs the engine
 * sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/Skeleton.h"
#include "engine/path/PathService.h"
#include "media/AudioManager.h"
#include "scene/actors/Truck.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using Engine::Vector3;
using TestSupport::CurrentClip;
using D = CarDirection;

namespace {

// The shipped delivery truck on an open 12 x 12 grid.
class TruckTest : public TestSupport::EngineTest {
protected:
    // The truck needs a grid to drive on, and its start at 5.5, 5.5 is the origin for the quadrant
    // and speed tests. If the spawn fails, gtest does not run the test body.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(12, "............")));
        truck = TestSupport::SpawnShipped<Truck>("Prefabs/role/car/Truck.prefab", {5.5f, 5.5f, 0});
        ASSERT_TRUE(truck);
        Step();
    }
    // The speed ratio is static and one test sets it to 2. It is put back here because gtest runs
    // TearDown even after a fatal failure in the body.
    void TearDown() override {
        GameConfig::m_globalSpeedRatio = 1.0f;
        EngineTest::TearDown();
    }
    // Every clip the body plays until `done`, with the facing the truck reports while it plays.
    std::vector<std::pair<std::string, D>> ClipsUntil(const bool& done, int frames = 120) {
        std::vector<std::pair<std::string, D>> seen;
        // The flag is taken by reference and is set by a callback during Step, so the loop ends on
        // the frame it fires. If it is already set, the list comes back empty.
        for (int frame = 0; frame < frames && !done; ++frame) {
            const std::string clip = CurrentClip(truck->body());
            // Recorded before the frame is stepped, so the clip started by the caller's own call
            // is included. Frames showing the same clip are merged into one entry, with the facing
            // seen on its first frame.
            if (seen.empty() || seen.back().first != clip) seen.emplace_back(clip, truck->direction());
            Step();
        }
        // Running out of frames is reported as a failure, so a callback that gets lost cannot pass
        // unnoticed.
        EXPECT_TRUE(done);
        return seen;
    }
    float Alpha(const std::string& slot) {
        Engine::Slot* s = truck->body()->skeleton()->FindSlot(slot);
        // A missing slot gives -1, which equals neither 0 nor 1, so a misspelt or absent slot
        // fails both kinds of check.
        return s ? s->color.a : -1.0f;
    }

    Truck* truck = nullptr;
};

TEST_F(TruckTest, EveryTurnPlaysItsQuarterTurnClipsFacingTheNewWayFromTheFirst) {
    struct Case {
        D from, to;
        std::vector<std::string> clips;
    };
    // Clips A, B, C and D each turn a quarter from Bottom to Left, Top, Right and back to Bottom;
    // a 2 marks the same quarter taken the other way. Half turns go forward through two clips:
    // Right to Left plays D to reach Bottom, then A.
    const std::vector<Case> cases = {
        {D::Bottom, D::Left, {"A"}},     {D::Bottom, D::Top, {"A", "B"}}, {D::Bottom, D::Right, {"D2"}},
        {D::Left, D::Bottom, {"A2"}},    {D::Left, D::Top, {"B"}},        {D::Left, D::Right, {"B", "C"}},
        {D::Top, D::Bottom, {"C", "D"}}, {D::Top, D::Left, {"B2"}},       {D::Top, D::Right, {"C"}},
        {D::Right, D::Bottom, {"D"}},    {D::Right, D::Left, {"D", "A"}}, {D::Right, D::Top, {"C2"}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(1, Truck::Letter(c.from)) + " to " + Truck::Letter(c.to);
        // Snaps to the starting facing, so a row does not depend on where the previous one ended.
        truck->SetCarOrientation(c.from);
        int calls = 0;
        bool turned = false;
        bool done = false;
        truck->FixOrientation(c.to, [&](bool r) {
            ++calls;
            turned = r;
            done = true;
        });
        std::vector<std::string> clips;
        for (const auto& [clip, facing] : ClipsUntil(done)) {
            clips.push_back(clip);
            // The truck reports its goal from the first clip on: during A of Bottom to Top it
            // already says Top, not Left.
            EXPECT_EQ(facing, c.to) << what << " while " << clip;
        }
        EXPECT_EQ(clips, c.clips) << what;
        EXPECT_TRUE(turned) << what;
        EXPECT_EQ(calls, 1) << what;
    }
    // A turn to the facing held plays nothing and reports false at once.
    const std::string before = CurrentClip(truck->body());
    // Starts as true, so the false below can come only from the callback, which must run inside
    // the call.
    bool turned = true;
    truck->FixOrientation(truck->direction(), [&](bool r) { turned = r; });
    EXPECT_FALSE(turned);
    EXPECT_EQ(CurrentClip(truck->body()), before);
}

// Two trucks copied from one template keep their own clip callbacks: one starting a drive while the other
// turns does not cut the other's turn short of its end.
TEST_F(TruckTest, ATruckCopiedFromTheSameTemplateLeavesTheOthersTurnToEnd) {
    Truck* other = TestSupport::SpawnShipped<Truck>("Prefabs/role/car/Truck.prefab", {2.5f, 2.5f, 0});
    ASSERT_TRUE(other);
    Step();
    truck->SetCarOrientation(D::Bottom);
    bool done = false;
    truck->FixOrientation(D::Top, [&](bool) { done = true; });
    // Three frames bring the first truck into its turn before the second one changes clips.
    Step(3);
    other->SetCarRunState(true);
    other->SetCarRunState(false);
    // Fails if the second truck's start and stop made the first lose its callback.
    ClipsUntil(done);
    EXPECT_EQ(truck->direction(), D::Top);
}

TEST_F(TruckTest, EachFacingHasItsRunAndIdleClipAndASnapPlaysNoTurn) {
    // The letters follow the same circle as the turn clips: Bottom, Left, Top, Right.
    const std::pair<D, char> facings[] = {{D::Bottom, 'A'}, {D::Left, 'B'}, {D::Top, 'C'}, {D::Right, 'D'}};
    for (auto [facing, letter] : facings) {
        // From the second row on the truck is still in the run state of the row before. Snapping
        // to a new facing must nevertheless show that facing's idle clip.
        truck->SetCarOrientation(facing);
        EXPECT_EQ(CurrentClip(truck->body()), std::string(1, letter) + "_idle");
        EXPECT_FALSE(TestSupport::Loops(truck->body())) << letter;
        truck->SetCarRunState(true);
        EXPECT_EQ(CurrentClip(truck->body()), std::string(1, letter) + "_start");
        EXPECT_TRUE(TestSupport::Loops(truck->body())) << letter;
    }
    // Snapping to the facing held changes nothing.
    truck->SetCarOrientation(D::Right);
    // Had the snap acted, the clip would now be D_idle, as in the loop above.
    EXPECT_EQ(CurrentClip(truck->body()), "D_start");
}

TEST_F(TruckTest, AutomaticFacingTakesTheQuadrantOfTheTargetAndNoneForALevelLeg) {
    struct Case {
        Vector3 target;
        D facing;
        bool turns;
    };
    const Vector3 here{5.5f, 5.5f, 0};
    // The diagonals map to the four facings: up-left is Top, down-left is Left, down-right is
    // Bottom and up-right is Right. A target with the same x or the same y lies in no quadrant and
    // leaves the facing alone.
    const Case cases[] = {
        {{4.5f, 6.5f, 0}, D::Top, true},     {{4.5f, 4.5f, 0}, D::Left, true},
        {{6.5f, 4.5f, 0}, D::Bottom, false}, {{6.5f, 6.5f, 0}, D::Right, true},
        {{5.5f, 9.5f, 0}, D::Bottom, false},  // straight above
        {{1.5f, 5.5f, 0}, D::Bottom, false},  // level
    };
    for (const Case& c : cases) {
        // Each row starts from Bottom, which is why the target down-right expects no turn.
        truck->SetCarOrientation(D::Bottom);
        EXPECT_EQ(truck->IsNeedTurn(here, c.target), c.turns) << c.target.x << "," << c.target.y;
        // Starts as the opposite of what is expected, so the check fails if the callback never
        // runs.
        bool done = false, turned = !c.turns;
        truck->FixOrientation(c.target, [&](bool r) {
            turned = r;
            done = true;
        });
        ClipsUntil(done);
        EXPECT_EQ(turned, c.turns) << c.target.x << "," << c.target.y;
        EXPECT_EQ(truck->direction(), c.facing) << c.target.x << "," << c.target.y;
    }
    // Switched off, the truck keeps its facing through every corner of a path, and plays no turn clip.
    truck->SetCarOrientation(D::Right);
    // The first leg leads down-left, which would call for Left; the second leads up-right.
    // Starting the second from the first one's callback also covers a new drive begun at the
    // moment of arrival.
    truck->SetAutoDirection(false);
    bool arrived = false;
    truck->RunToPosition({1.5f, 1.5f, 0}, [&] {
        truck->RunToPosition({9.5f, 2.5f, 0}, [&] { arrived = true; });
    });
    for (const auto& [clip, facing] : ClipsUntil(arrived, 300)) {
        EXPECT_TRUE(clip == "D_start" || clip == "D_idle") << clip;
        EXPECT_EQ(facing, D::Right);
    }
}

TEST_F(TruckTest, ItDrivesAtFifteenTimesItsRatioAndTheBoostAndATurnEndsAParkingSpeed) {
    GameConfig::m_globalSpeedRatio = 2.0f;
    truck->SetSpeedRation(1.5f);
    // The truck's own ratio and the global one multiply: 1.5 * 2.0 gives three times the base
    // speed.
    EXPECT_FLOAT_EQ(truck->speed(), GameConfig::TRUCK_BASE_SPEED * 1.5f * 2.0f);
    EXPECT_FLOAT_EQ(truck->GetTurnSpeed(), truck->speed());
    EXPECT_FLOAT_EQ(truck->body()->timeScale(), 1.0f);  // standing

    // A speed set directly (the yard's parking speed) lasts until the first turn of the drive.
    truck->SetCarOrientation(D::Bottom);
    truck->SetSpeed(GameConfig::TRUCK_BASE_SPEED * 2.0f / 3.0f);
    bool arrived = false;
    truck->RunToPosition({10.5f, 10.5f, 0}, [&] { arrived = true; });  // up-right: a turn to Right
    bool sawTurn = false, movedWhileTurning = false;
    // The loop is written out because speed, clip rate and position have to be compared on each
    // frame, not only at clip changes.
    for (int frame = 0; frame < 200 && !arrived; ++frame) {
        const Vector3 before = truck->transform()->position();
        Step();
        if (truck->IsTurnState()) {
            sawTurn = true;
            // Turn clips run at 1.05 * 2.0 = 2.1: the global ratio counts, the truck's own 1.5
            // does not. Straight driving uses both, which gives 3.0.
            EXPECT_NEAR(truck->body()->timeScale(), 1.05f * 2.0f, 1e-5f);
            // One frame with movement is enough; it shows that the truck rolls on while it turns
            // instead of stopping for the clip.
            movedWhileTurning = movedWhileTurning || truck->transform()->position() != before;
        } else if (truck->IsRunning()) {
            EXPECT_FLOAT_EQ(truck->body()->timeScale(), 1.5f * 2.0f);
            EXPECT_TRUE(truck->engineSound()->isPlaying());
        }
        // From the first turning frame to arrival the directly set parking speed must be gone,
        // replaced by the speed computed from the ratios.
        if (sawTurn) {
            EXPECT_FLOAT_EQ(truck->speed(), GameConfig::TRUCK_BASE_SPEED * 1.5f * 2.0f);
        }
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(sawTurn);
    EXPECT_TRUE(movedWhileTurning);
    EXPECT_EQ(CurrentClip(truck->body()), "D_idle");
    EXPECT_FLOAT_EQ(truck->body()->timeScale(), 1.0f);
    EXPECT_FALSE(truck->engineSound()->isPlaying());
}

TEST_F(TruckTest, TheEngineIsAsLoudAsZoomAndDistanceAllowAndSilentWithSoundOff) {
    ASSERT_NE(truck->engineSound(), nullptr);
    truck->OnCameraStateChange(nullptr, 0.5f);  // zoom ratio 0.6 + 0.4 * 0.5
    truck->OnSoundChange(true);
    // At a zoom argument of 0.5 the zoom ratio is 0.6 + 0.2 = 0.8. It is multiplied by 0.4 and by
    // the truck's distance ratio, which is read from the truck since it depends on where it
    // stands.
    EXPECT_FLOAT_EQ(truck->engineSound()->volume(), 0.8f * 0.4f * truck->screenDistanceRatio());
    truck->OnSoundChange(false);
    EXPECT_FLOAT_EQ(truck->engineSound()->volume(), 0.0f);
    // Every movement step re-applies it from the sound switch: without sound it stays 0 while it plays.
    truck->RunToPosition({9.5f, 5.5f, 0}, nullptr);
    Step(3);
    // Silence comes from the volume, not from stopping the source: the engine sound keeps playing
    // at 0.
    EXPECT_TRUE(truck->engineSound()->isPlaying());
    EXPECT_FALSE(AudioManager::IsPlayMusic());
    EXPECT_FLOAT_EQ(truck->engineSound()->volume(), 0.0f);
}

TEST_F(TruckTest, EmptyShowsOnlyTheBareCoversAndLoadedTheOtherFour) {
    ASSERT_EQ(truck->cargoSlots().size(), 6u);
    const char* loaded[] = {"bu_man", "hbu_man", "bu_mu", "hbu_mu"};
    const char* empty[] = {"bu_kong", "hbu_kong"};
    // Goes there and back, so both changes are tested, and ends loaded, which the FixGoodState
    // check below needs.
    for (bool isEmpty : {false, true, false}) {
        truck->SetGoodState(isEmpty);
        EXPECT_EQ(truck->IsEmpty(), isEmpty);
        for (const char* s : loaded) EXPECT_EQ(Alpha(s), isEmpty ? 0.0f : 1.0f) << s << " empty " << isEmpty;
        for (const char* s : empty) EXPECT_EQ(Alpha(s), isEmpty ? 1.0f : 0.0f) << s << " empty " << isEmpty;
    }
    // Showing a state does not store it; the colour stays.
    truck->FixGoodState(true);
    EXPECT_FALSE(truck->IsEmpty());
    EXPECT_EQ(Alpha("bu_kong"), 1.0f);
    // Hiding and showing covers may touch only the alpha; the red channel still has its full
    // value.
    EXPECT_EQ(truck->body()->skeleton()->FindSlot("bu_kong")->color.r, 1.0f);
    // Only the cover names on the two bed bones count.
    EXPECT_TRUE(Truck::IsCargoSlot("hbu_kong", "hou"));
    // Name and bone must both match: here the name is right and the bone wrong, in the next line
    // the other way round.
    EXPECT_FALSE(Truck::IsCargoSlot("hbu_kong", "bed"));
    EXPECT_FALSE(Truck::IsCargoSlot("body", "qian"));
}

}  // namespace
