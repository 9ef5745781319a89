/*
 * Runs guests spawned from their prefabs through taps, walks, looks, states and facing, and a
 * noble visitor through its cash scene. Time moves only through Step, so the meter, hop and walk
 * checks rest on exact frame counts. A tap stops the walk and fills a meter; the guest walks on
 * with its old callback once the meter has drained. WalkAcross puts the guest back on a fresh walk
 * between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "scene/actors/NobleGuest.h"
#include "scene/service/Guest.h"
#include "scene/service/GuestClickTimeDown.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"

using namespace Brenlow::Game;
using Engine::Vector3;
using TestSupport::CurrentClip;

namespace {

constexpr float Frame = 1.0f / 30.0f;

class GuestTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The grid has to be in place before a guest asks for a path. It is 40 by 40 open cells,
        // so the walk from x 2.5 to 35.5 at y 5.5 meets no obstacle.
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(40, std::string(40, '.'))));
        guest = TestSupport::SpawnShipped<Guest>("Prefabs/role/figure/Guest.prefab", {2.5f, 5.5f, 0});
        ASSERT_NE(guest, nullptr);
        Step();
    }
    // Starts a walk to the far side and lets it get going.
    void WalkAcross() {
        // The old walk is stopped before the guest is moved, so that it cannot carry on from the
        // new position. The arrivals count is not reset and runs on through the test.
        guest->StopRun();
        guest->transform()->SetPosition({2.5f, 5.5f, 0});
        guest->RunToPosition(35.5f, 5.5f, 0, [this] { ++arrivals; });
        Step(3);
        ASSERT_TRUE(guest->IsRunning());
    }

    Guest* guest = nullptr;
    int arrivals = 0;
};

TEST_F(GuestTest, TheMeterTakesTheOrderAtTwoHundredAndDrainsAHundredASecond) {
    struct Case {
        const char* what;
        std::vector<int> framesBefore;  // frames run before each tap
        std::vector<bool> taken;        // what each tap reports
    };
    // A tap adds 100 and a frame drains 3.33. Two taps in one frame reach 200 and take the order;
    // a frame apart they reach 196.67 and do not. Five frames later 180 is left, and the third tap
    // passes 200. After 31 frames a single tap has drained to 0, so taps that far apart never add
    // up.
    const std::vector<Case> cases = {
        {"two taps in one frame", {0, 0}, {false, true}},
        {"two taps a frame apart", {0, 1}, {false, false}},
        {"a third tap within the second", {0, 1, 5}, {false, false, true}},
        {"taps a second apart", {0, 31, 31}, {false, false, false}},
    };
    for (const Case& c : cases) {
        WalkAcross();
        for (size_t i = 0; i < c.taken.size(); ++i) {
            Step(c.framesBefore[i], Frame);
            EXPECT_EQ(guest->OnClick(), c.taken[i]) << c.what << ", tap " << i + 1;
            EXPECT_FALSE(guest->IsRunning()) << c.what;
        }
        // A taken order empties the meter and hides the bar.
        if (c.taken.back()) {
            EXPECT_EQ(guest->clickValue(), 0.0f) << c.what;
            EXPECT_FALSE(guest->clickBar()->IsShown()) << c.what;
        }
        // At most 196.67 is left over, which takes 59 frames to drain.
        Step(70, Frame);  // a bar left over runs out
    }
    // The bar shows the value against 200 and drains by the frame time.
    WalkAcross();
    guest->OnClick();
    EXPECT_FLOAT_EQ(guest->clickBar()->Fill(), 0.5f);
    // Three steps of 0.1 s drain 30 of the 100, and 70 of 200 is a fill of 0.35.
    Step(3, 0.1f);
    EXPECT_NEAR(guest->clickValue(), 70.0f, 1e-3f);
    EXPECT_NEAR(guest->clickBar()->Fill(), 0.35f, 1e-4f);
}

// A tap is answered at once, also the one that takes the order: the figure hops (the silhouette with the
// look), and the bar swells with its new step and settles.
TEST_F(GuestTest, EveryTapIsAnsweredWithAHopAndTheBarSwellsWithItsStep) {
    guest->FixGuideState(false, false, {});
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        WalkAcross();
        // The second round taps twice within one frame, so its last tap is the one that takes the
        // order.
        if (tap == 2) guest->OnClick();
        const bool taken = guest->OnClick();
        EXPECT_EQ(taken, tap == 2);
        // A taken order hides the bar, so the swell is looked at only after a tap that leaves it
        // up.
        if (!taken) {
            EXPECT_GT(guest->clickBar()->transform()->localScale().x, 1.2f);
        }
        Step(3, Frame);
        EXPECT_GT(guest->HopLift(), 0.05f);
        EXPECT_NEAR(guest->silhouette()->transform()->localPosition().y, guest->HopLift(), 1e-5f);
        Step(15, Frame);
        EXPECT_EQ(guest->HopLift(), 0.0f) << "back on its feet";
        EXPECT_EQ(guest->silhouette()->transform()->localPosition().y, 0.0f);
        EXPECT_NEAR(guest->clickBar()->transform()->localScale().x, 1.0f, 1e-4f);
        Step(40, Frame);
    }
}

TEST_F(GuestTest, AfterOneTapTheGuestStandsASecondThenWalksOnWithItsOldCallback) {
    WalkAcross();
    const Vector3 stopped = guest->transform()->position();
    guest->OnClick();
    // The 100 of one tap lasts 30 frames: after 25 the guest still stands, and after 10 more it is
    // walking again.
    Step(25, Frame);
    EXPECT_EQ(guest->transform()->position(), stopped);
    EXPECT_EQ(CurrentClip(guest->ActiveSkeleton()), "idle");
    Step(10, Frame);
    EXPECT_TRUE(guest->IsRunning());
    EXPECT_FALSE(guest->clickBar()->IsShown());
    EXPECT_EQ(CurrentClip(guest->ActiveSkeleton()), "zou");
    // Frames for the full 33 units at the guest's speed. Part of the way is already behind it, and
    // the extra 5 cover the rounding down.
    Step(static_cast<int>(33.0f / guest->speed() / Frame) + 5, Frame);  // the rest of the walk
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(guest->transform()->position().x, 35.5f, 1e-3f);

    // A blocked guest stays where the taps stopped it.
    WalkAcross();
    guest->SetBlockMove(true);
    guest->OnClick();
    // Twice the time the meter needs, so only the block can be what keeps the guest standing.
    Step(60, Frame);
    EXPECT_FALSE(guest->IsRunning());
    EXPECT_EQ(guest->clickValue(), 0.0f);
}

TEST_F(GuestTest, TheLookShowsItsAnimalsSkeletonAndTheSilhouetteEmergesIntoIt) {
    struct Case {
        int id;
        int index;
        const char* skin;
    };
    const Case cases[] = {{500001, 0, "1"}, {500306, 3, "6"}, {500806, 8, "6"}, {500104, 1, "4"}};
    for (const Case& c : cases) {
        guest->SetCharacterID(c.id);
        EXPECT_EQ(guest->GetAnimationIndex(), c.index) << c.id;
        EXPECT_TRUE(guest->ActiveSkeleton()->gameObject()->activeSelf()) << c.id;
        guest->FixGuideState(true, false, {});
        EXPECT_EQ(guest->ActiveSkeleton()->skeleton()->skin()->name, c.skin) << c.id;
    }
    // An id that is no guest look shows skeleton 0.
    for (int id : {500007, 500901, 510001, 0}) {
        // The last look had index 1, so the first unknown id shows that the index really falls
        // back to 0 instead of keeping its old value.
        guest->SetCharacterID(id);
        EXPECT_EQ(guest->GetAnimationIndex(), 0) << id;
    }

    guest->SetCharacterID(500201);
    guest->FixGuideState(false, false, {});
    EXPECT_TRUE(guest->IsSilhouetteShown());
    EXPECT_FALSE(guest->IsCharacterShown());
    int emerged = 0;
    guest->FixGuideState(true, true, [&] { ++emerged; });
    EXPECT_EQ(CurrentClip(guest->silhouette()), "emerge");
    // The callback waits for the emerge clip to end and must not run inside FixGuideState.
    EXPECT_EQ(emerged, 0);
    Step(60, Frame);
    EXPECT_EQ(emerged, 1);
    EXPECT_FALSE(guest->IsSilhouetteShown());
    EXPECT_TRUE(guest->IsCharacterShown());
    EXPECT_EQ(CurrentClip(guest->ActiveSkeleton()), "idle");
}

TEST_F(GuestTest, StatesPlayTheirClipsAndEmotes) {
    struct Case {
        GuestStateType state;
        const char* body;
        const char* emote;  // "" when hidden
    };
    const Case cases[] = {{GuestStateType::Idle, "idle", ""},
                          {GuestStateType::Run, "zou", ""},
                          {GuestStateType::Happy, "idle", "happy_1"},
                          {GuestStateType::Angry, "idle", "angry_1"},
                          {GuestStateType::Sleep, "sleep", "sleep_1"}};
    guest->FixGuideState(true, false, {});
    for (const Case& c : cases) {
        guest->SetGuestStateType(c.state, true, {});
        EXPECT_EQ(CurrentClip(guest->ActiveSkeleton()), c.body);
        const bool emote = *c.emote != '\0';
        EXPECT_EQ(guest->emote()->gameObject()->activeSelf(), emote) << c.body;
        if (emote) {
            EXPECT_EQ(CurrentClip(guest->emote()), c.emote);
        }
    }
    guest->ShowSpecialEffect();
    EXPECT_TRUE(guest->IsSpecialEffectShown());
    guest->HideSpecialEffect();
    EXPECT_FALSE(guest->IsSpecialEffectShown());
}

TEST_F(GuestTest, GuestsIgnoreTheSpeedUpAndFaceByTheSideOfTheirTarget) {
    guest->ResetSpeed();
    EXPECT_GE(guest->baseSpeed(), 5.0f);
    EXPECT_LE(guest->baseSpeed(), 9.0f);
    // A new guest walks its drawn speed on the map's scale.
    EXPECT_FLOAT_EQ(guest->speed(), guest->baseSpeed() * Guest::MapSpeedRatio);
    // The ratio replaces MapSpeedRatio instead of multiplying with it, and the speed-up ratio
    // stays 1.
    guest->SetSpeedRation(2.0f);
    EXPECT_FLOAT_EQ(guest->speed(), guest->baseSpeed() * 2.0f);
    EXPECT_FLOAT_EQ(guest->GetSpeedUpRatio(), 1.0f);
    WalkAcross();
    // The walk animates at the drawn speed on the map's scale over ten, whatever ratio is set after.
    EXPECT_FLOAT_EQ(guest->ActiveSkeleton()->timeScale(), guest->baseSpeed() * Guest::MapSpeedRatio / 10.0f);

    struct Case {
        Vector3 target;
        int facing;
    };
    const Vector3 here = guest->transform()->position();
    // The sideways difference decides, even against a larger vertical one as in {1, 3}. Straight
    // up faces -1 and straight down 1. The expected side alternates, so a call that did nothing
    // would fail the next case.
    const Case cases[] = {{here + Vector3{-1, 0, 0}, -1},
                          {here + Vector3{1, 3, 0}, 1},
                          {here + Vector3{0, 1, 0}, -1},
                          {here + Vector3{0, -1, 0}, 1}};
    for (const Case& c : cases) {
        guest->FixOrientation(c.target, {});
        EXPECT_EQ(guest->Orientation(), c.facing);
        EXPECT_EQ(guest->silhouette()->transform()->localScale().x > 0.0f, c.facing > 0);
    }
    guest->FixOrientation(here, {});
    EXPECT_EQ(guest->Orientation(), 1);  // the same point changes nothing
}

class NobleGuestTest : public TestSupport::EngineTest {};

TEST_F(NobleGuestTest, TheVisitorShowsItsLookCallsBackAfterTheThirdCashClipAndTurnsToExactlyMinusOne) {
    auto* visitor = TestSupport::SpawnShipped<NobleGuest>("Prefabs/role/figure/NobleGuest.prefab");
    ASSERT_NE(visitor, nullptr);
    visitor->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
    visitor->OnAwake();  // created at that scale
    visitor->SetNobleGuestType(NobleType::Shark);
    EXPECT_EQ(visitor->GetAnimationIndex(), 1);
    EXPECT_EQ(visitor->ActiveSkeleton()->skeletonDataAsset(), "Skeletons/NobleGuestShark");
    int cashClips = 0, done = 0;
    // Added before ShowCash, so that the first cash clip is counted too. Both lambdas hold locals
    // by reference, so the frames have to run before the test returns.
    visitor->ActiveSkeleton()->state()->AddCompleteListener(
        [&](Engine::TrackEntry& e) { cashClips += e.animationName() == "saqian"; });
    visitor->ShowCash([&] {
        ++done;
        EXPECT_EQ(cashClips, 3);
    });
    Step(300, Frame);
    EXPECT_EQ(done, 1);
    visitor->FixOrientation(-1);
    // Turning sets x to exactly -1 or 1 and drops the 1.5 it had, while y keeps its scale.
    EXPECT_EQ(visitor->transform()->localScale(), (Vector3{-1.0f, 1.5f, 1.0f}));
    visitor->FixOrientation(1);
    EXPECT_EQ(visitor->transform()->localScale().x, 1.0f);
}

}  // namespace
