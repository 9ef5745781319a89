/*
 * Puts the shipped truck and forklift prefabs on an open grid and checks what they show and do by
 * reading their state back: the clip playing, slot alphas, skin, time scale, engine sound and
 * position. Clips and drives advance only when a test steps frames, so the tests wait in bounded
 * loops that end on a callback or a frame limit. The truck and the forklift share one table of
 * turn clips but differ in when the reported facing changes, and in whether they keep moving
 * through a turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/Skeleton.h"
#include "engine/path/PathService.h"
#include "engine/text/TextMesh.h"
#include "media/AudioManager.h"
#include "scene/actors/Forklift.h"
#include "scene/actors/LogTruck.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/ShippedActor.h"

using namespace Brenlow::Game;
using Engine::Vector3;
using TestSupport::CurrentClip;
using D = CarDirection;

namespace {

// Gives each test a fresh truck and forklift, so facing, cargo, skin and mood never carry over
// from one test to the next. Within a test they do carry over, and several tests rely on that to
// check that a new state replaces the old one.
class PorterCarTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A 12 x 12 field without walls, so any turn seen on a drive comes from the direction of
        // the target and not from an obstacle.
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(12, "............")));
        truck = TestSupport::SpawnShipped<LogTruck>("Prefabs/role/car/LogTruck.prefab", {5.5f, 5.5f, 0});
        forklift = TestSupport::SpawnShipped<Forklift>("Prefabs/role/car/Forklift.prefab", {2.5f, 2.5f, 0});
        ASSERT_TRUE(truck && forklift);
        Step();
    }
    // Turns the car and records each clip it plays with the facing it reports while that clip plays.
    template <class Car>
    std::vector<std::pair<std::string, D>> Turn(Car* car, D from, D to, bool& turned) {
        // Sets the starting facing directly, so the clips recorded below belong to the turn alone.
        car->SetCarOrientation(from);
        std::vector<std::pair<std::string, D>> seen;
        bool done = false;
        car->TurnTo(to, [&](bool r) {
            turned = r;
            done = true;
        });
        // The limit of 120 frames keeps a turn that never calls back from hanging the test; it
        // then fails on `done`. A turn that answers inside TurnTo skips the loop and returns an
        // empty list.
        for (int frame = 0; frame < 120 && !done; ++frame) {
            const std::string clip = CurrentClip(car->body());
            // Sampled before the step, so the clip started by TurnTo itself is caught on its first
            // frame. Frames of the same clip collapse into one entry, which keeps the facing
            // reported when the clip was first seen.
            if (seen.empty() || seen.back().first != clip) seen.emplace_back(clip, car->direction());
            Step();
        }
        EXPECT_TRUE(done);
        return seen;
    }
    // `slot` is an index into the skeleton's slot list, as cargoSlots() returns it, not the number
    // in a slot's name.
    float Alpha(PorterCar* car, int slot) {
        return car->body()->skeleton()->slots()[static_cast<size_t>(slot)].color.a;
    }

    LogTruck* truck = nullptr;
    Forklift* forklift = nullptr;
};

TEST_F(PorterCarTest, EveryTurnPlaysItsClipsAndTheTruckFacesTheNewWayFromTheStart) {
    struct Case {
        D from, to;
        std::vector<std::string> clips;
        // Runs parallel to `clips`, one facing for each clip.
        std::vector<D> forkliftHolds;  // the forklift's facing while each clip plays
    };
    // All twelve ordered pairs of the four facings. A, B, C and D lead round the circle Bottom,
    // Left, Top, Right and back to Bottom; a "2" clip is the quarter turn the other way, so A2
    // undoes A. A half turn has no clip of its own and chains two forward ones: Left to Right
    // plays B, then C.
    const std::vector<Case> cases = {
        {D::Bottom, D::Left, {"A"}, {D::Left}},
        {D::Bottom, D::Top, {"A", "B"}, {D::Left, D::Top}},
        {D::Bottom, D::Right, {"D2"}, {D::Right}},
        {D::Left, D::Bottom, {"A2"}, {D::Bottom}},
        {D::Left, D::Top, {"B"}, {D::Top}},
        {D::Left, D::Right, {"B", "C"}, {D::Top, D::Right}},
        {D::Top, D::Bottom, {"C", "D"}, {D::Right, D::Bottom}},
        {D::Top, D::Left, {"B2"}, {D::Left}},
        {D::Top, D::Right, {"C"}, {D::Right}},
        {D::Right, D::Bottom, {"D"}, {D::Bottom}},
        {D::Right, D::Left, {"D", "A"}, {D::Bottom, D::Left}},
        {D::Right, D::Top, {"C2"}, {D::Top}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(1, PorterCar::Letter(c.from)) + " to " + PorterCar::Letter(c.to);
        bool turned = false;
        const auto truckSeen = Turn(truck, c.from, c.to, turned);
        EXPECT_TRUE(turned) << what;
        std::vector<std::string> clips;
        for (const auto& [clip, facing] : truckSeen) {
            clips.push_back(clip);
            // The truck reports the final facing from its first clip on. From Left to Right it
            // already says Right during B, where the forklift still says Top.
            EXPECT_EQ(facing, c.to) << what << " while " << clip;
        }
        EXPECT_EQ(clips, c.clips) << what;

        const auto forkliftSeen = Turn(forklift, c.from, c.to, turned);
        std::vector<std::pair<std::string, D>> expected;
        for (size_t i = 0; i < c.clips.size(); ++i) expected.emplace_back(c.clips[i], c.forkliftHolds[i]);
        EXPECT_EQ(forkliftSeen, expected) << what;
        EXPECT_EQ(forklift->direction(), c.to) << what;
    }
    // Turning to the facing held shows nothing.
    bool turned = true;
    // `turned` starts as true, so reading false proves that the callback ran, and ran inside the
    // call, as no frame is stepped.
    truck->TurnTo(truck->direction(), [&](bool r) { turned = r; });
    EXPECT_FALSE(turned);
}

// The four facings are the diagonals of the screen: Top is up-left, Left down-left, Bottom
// down-right and Right up-right. A point level with the car or straight above it lies on none of
// them and gives no direction, which counts as no turn needed.
TEST_F(PorterCarTest, TheDirectionToAPointAndWhenNoTurnIsNeeded) {
    const Vector3 here{5, 5, 0};
    EXPECT_EQ(PorterCar::DirectionTo(here, {4, 6, 0}), D::Top);
    EXPECT_EQ(PorterCar::DirectionTo(here, {4, 4, 0}), D::Left);
    EXPECT_EQ(PorterCar::DirectionTo(here, {6, 4, 0}), D::Bottom);
    EXPECT_EQ(PorterCar::DirectionTo(here, {6, 6, 0}), D::Right);
    EXPECT_EQ(PorterCar::DirectionTo(here, {5, 9, 0}), std::nullopt);  // straight above
    EXPECT_EQ(PorterCar::DirectionTo(here, {1, 5, 0}), std::nullopt);  // level
    truck->SetCarOrientation(D::Right);
    EXPECT_FALSE(truck->IsNeedTurn(here, {6, 6, 0}));
    EXPECT_TRUE(truck->IsNeedTurn(here, {6, 4, 0}));
    EXPECT_FALSE(truck->IsNeedTurn(here, {5, 9, 0}));
    bool turned = true;
    // The truck stands at (5.5, 5.5), so this point is straight above it and the callback gets
    // false at once.
    truck->FixOrientation({5.5f, 9.0f, 0}, [&](bool r) { turned = r; });
    EXPECT_FALSE(turned);
}

TEST_F(PorterCarTest, TheTruckShowsItsLogsOnTheNumberedSlots) {
    ASSERT_EQ(truck->cargoSlots().size(), 25u);
    struct Case {
        int count, shown;
    };
    // The order matters: 7 after 30 must hide 18 logs that were lit, and 25 after 0 must light
    // them all again. A count of 30 is more than the 25 slots and shows just those.
    for (const Case& c : {Case{30, 25}, Case{7, 7}, Case{0, 0}, Case{25, 25}}) {
        truck->SetGoodCount(c.count);
        int shown = 0;
        for (size_t i = 0; i < truck->cargoSlots().size(); ++i) {
            const float a = Alpha(truck, truck->cargoSlots()[i]);
            EXPECT_EQ(a, static_cast<int>(i) < c.shown ? 1.0f : 0.0f) << c.count << " slot " << i;
            shown += a == 1.0f;
        }
        EXPECT_EQ(shown, c.shown);
    }
    // Bones "1" to "25", in skeleton order.
    const Engine::Skeleton* s = truck->body()->skeleton();
    EXPECT_EQ(s->boneOf(s->slots()[static_cast<size_t>(truck->cargoSlots().front())]).name(), "1");
}

// The clip name starts with the letter of the facing (Bottom A, Left B, Top C, Right D), and the
// flag picks the ending: true gives "_xiehuo", false "_zhuanghuo".
TEST_F(PorterCarTest, TheDoorClipFollowsTheFacingAndCallsBackWhenItEnds) {
    struct Case {
        D facing;
        bool open;
        const char* clip;
    };
    const Case cases[] = {{D::Bottom, true, "A_xiehuo"},
                          {D::Left, false, "B_zhuanghuo"},
                          {D::Top, true, "C_xiehuo"},
                          {D::Right, false, "D_zhuanghuo"}};
    for (const Case& c : cases) {
        truck->SetCarOrientation(c.facing);
        int done = 0;
        truck->ChangeGoodDoorState(c.open, [&] { ++done; });
        EXPECT_EQ(CurrentClip(truck->body()), c.clip);
        // Still playing after 10 frames, ended by 40, and the count shows that the callback came
        // once.
        Step(10);
        EXPECT_EQ(done, 0) << c.clip;
        Step(30);
        EXPECT_EQ(done, 1) << c.clip;
    }
}

TEST_F(PorterCarTest, TheTruckDrivesThroughTurnsAtItsTurnClipSpeedAndHearsItsEngine) {
    truck->SetSpeedRation(2.0f);
    EXPECT_FLOAT_EQ(truck->speed(), GameConfig::LOGTRUCK_BASE_SPEED * 2.0f);
    EXPECT_FLOAT_EQ(truck->GetTurnSpeed(), truck->speed());
    truck->SetCarOrientation(D::Bottom);
    bool arrived = false;
    truck->RunToPosition({9.5f, 9.5f, 0}, [&] { arrived = true; });  // up-right: a turn to Right
    // Running is set by the call itself, before any frame passes.
    EXPECT_EQ(truck->doType(), CarDoType::Running);
    bool sawTurn = false, movedWhileTurning = false;
    for (int frame = 0; frame < 200 && !arrived; ++frame) {
        const Vector3 before = truck->transform()->position();
        Step();
        if (truck->IsTurnState()) {
            sawTurn = true;
            // While turning, the body plays at 0.63 instead of the ratio of 2 it has on the
            // straight, although the driving speed stays the same.
            EXPECT_NEAR(truck->body()->timeScale(), 0.63f, 1e-5f);
            movedWhileTurning = movedWhileTurning || truck->transform()->position() != before;
        } else if (truck->IsRunning()) {
            EXPECT_FLOAT_EQ(truck->body()->timeScale(), 2.0f);
            ASSERT_NE(truck->engineSound(), nullptr);
            EXPECT_TRUE(truck->engineSound()->isPlaying());
        }
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(sawTurn);
    EXPECT_TRUE(movedWhileTurning);
    EXPECT_EQ(truck->doType(), CarDoType::Idle);
    EXPECT_EQ(CurrentClip(truck->body()), "D_idle");
    EXPECT_FALSE(truck->engineSound()->isPlaying());
}

TEST_F(PorterCarTest, AMoodSilencesTheEngineUntilTheNextDrive) {
    truck->RunToPosition({10.5f, 5.5f, 0}, nullptr);
    Step(2);
    ASSERT_TRUE(truck->engineSound()->isPlaying());
    // The mood arrives in mid-drive: it takes the place of Running as the state and stops the
    // engine sound within the call.
    truck->SetBubbleState(BubbleEvent::thirsty, 1, true, nullptr);
    EXPECT_FALSE(truck->engineSound()->isPlaying());
    EXPECT_EQ(truck->doType(), CarDoType::thirsty);
    EXPECT_EQ(CurrentClip(truck->moodSkeleton()), "maohan_1");
    EXPECT_TRUE(truck->moodSkeleton()->gameObject()->activeSelf());
    Step(60);  // arrives: stays silent
    EXPECT_FALSE(truck->engineSound()->isPlaying());
    truck->RunToPosition({2.5f, 5.5f, 0}, nullptr);
    Step(2);
    EXPECT_TRUE(truck->engineSound()->isPlaying());
    truck->SetLevelFlag(3);
    EXPECT_EQ(truck->levelText()->text(), "Lv3");
}

TEST_F(PorterCarTest, AForkliftWearsItsAreaColourOnEveryClipAndAnOutOfRangeIndexIsClamped) {
    struct Case {
        int sortID;
        const char* skin;
        bool logged;
    };
    // sortID counts from 1 and SetSkinIndex from 0. So sortID 0 passes -1, which is clamped to the
    // first skin, and 5 passes 4, which is clamped to the last; both log an error.
    const Case cases[] = {{1, "red", false},  {2, "yellow", false}, {3, "cyan", false},
                          {4, "blue", false}, {0, "red", true},     {5, "blue", true}};
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        forklift->SetSkinIndex(c.sortID - 1);
        EXPECT_EQ(forklift->GetSkinName(), c.skin) << c.sortID;
        EXPECT_EQ(forklift->body()->skeleton()->skin()->name, c.skin) << c.sortID;
        EXPECT_EQ(log.Has(Engine::LogType::Error, "clamped"), c.logged) << c.sortID;
    }
    // The skin must outlast changes of clip: starting to run, the two clips of a half turn, and
    // stopping again.
    forklift->SetSkinIndex(2);
    forklift->SetCarRunState(true);
    EXPECT_EQ(forklift->body()->skeleton()->skin()->name, "cyan");
    bool turned = false;
    Turn(forklift, D::Top, D::Bottom, turned);
    forklift->SetCarRunState(false);
    EXPECT_EQ(forklift->body()->skeleton()->skin()->name, "cyan");
}

TEST_F(PorterCarTest, AForkliftShowsOneKindOfGoodsOnItsSlotsInNumberOrder) {
    const Engine::Skeleton* s = forklift->body()->skeleton();
    struct Kind {
        LoadType type;
        const char* prefix;
        size_t count;
    };
    for (const Kind& k : {Kind{LoadType::Log, "mu", 8}, Kind{LoadType::Wood, "bpmu", 8},
                          Kind{LoadType::Plank, "muban", 30}, Kind{LoadType::Strip, "mukuai", 36}}) {
        const auto& list = forklift->cargoSlots(k.type);
        ASSERT_EQ(list.size(), k.count) << k.prefix;
        for (size_t i = 0; i < list.size(); ++i)  // numbers, not text: muban10 after muban9
            EXPECT_EQ(s->slots()[static_cast<size_t>(list[i])].name(), k.prefix + std::to_string(i + 1));
    }
    // Five planks light muban1 to muban5; the other planks and all slots of the other three kinds
    // must be hidden.
    forklift->SetLoadType(LoadType::Plank, 5);
    for (LoadType kind : {LoadType::Log, LoadType::Wood, LoadType::Plank, LoadType::Strip}) {
        const auto& list = forklift->cargoSlots(kind);
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(Alpha(forklift, list[i]), kind == LoadType::Plank && i < 5 ? 1.0f : 0.0f);
    }
    forklift->SetLoadType(LoadType::Empty, 0);
    for (LoadType kind : {LoadType::Log, LoadType::Wood, LoadType::Plank, LoadType::Strip})
        for (int slot : forklift->cargoSlots(kind)) EXPECT_EQ(Alpha(forklift, slot), 0.0f);
    forklift->SetLoadType(LoadType::Log, 40);  // more than the list holds shows the whole list
    for (int slot : forklift->cargoSlots(LoadType::Log)) EXPECT_EQ(Alpha(forklift, slot), 1.0f);
}

// An empty rest, as in "bpmu" with prefix "bpmu", gives 0 without an error, while a rest that is
// not wholly a number, such as "4b", gives 0 and logs the name. "mu2mu" reads as 2, so the prefix
// is dropped at the end of the name as well.
TEST(ForkliftSlotNumber, TheRestAfterThePrefixIsReadAsANumberAndAnythingElseAsZero) {
    struct Case {
        const char* name;
        const char* prefix;
        int number;
        bool logged;
    };
    const Case cases[] = {
        {"mu3", "mu", 3, false},       {"mukuai12", "mukuai", 12, false}, {"muban30", "muban", 30, false},
        {"bpmu", "bpmu", 0, false},    {"mu2mu", "mu", 2, false},         {"muX", "mu", 0, true},
        {"muban_7", "muban", 0, true}, {"mu4b", "mu", 0, true},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_EQ(Forklift::SlotNumber(c.name, c.prefix), c.number) << c.name;
        EXPECT_EQ(log.Has(Engine::LogType::Error, c.name), c.logged) << c.name;
    }
}

TEST_F(PorterCarTest, AForkliftStandsStillAtACornerWhileItsTurnClipsPlay) {
    forklift->SetCarOrientation(D::Top);
    bool arrived = false;
    // From (2.5, 2.5) the target lies 4 right and 2 down, which is Bottom. Starting from Top, that
    // takes clips C and D.
    forklift->RunToPosition({6.5f, 0.5f, 0}, [&] { arrived = true; });  // down-right: Bottom, a half turn
    std::vector<std::string> clips;
    int stillFrames = 0;
    for (int frame = 0; frame < 300 && !arrived; ++frame) {
        const Vector3 before = forklift->transform()->position();
        Step();
        const std::string clip = CurrentClip(forklift->body());
        if (clip == "C" || clip == "D") {
            if (clips.empty() || clips.back() != clip) clips.push_back(clip);
            // Compared across each single frame, so even a small creep during a turn clip fails;
            // the truck, by contrast, must move while it turns.
            EXPECT_EQ(forklift->transform()->position(), before) << clip;
            ++stillFrames;
        }
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(clips, (std::vector<std::string>{"C", "D"}));
    EXPECT_GT(stillFrames, 20);  // two clips of half a second
    EXPECT_EQ(forklift->direction(), D::Bottom);
}

}  // namespace
