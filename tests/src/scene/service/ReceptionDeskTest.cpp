#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/Reception.h"
#include "scene/service/Guest.h"
#include "support/ReceptionFloor.h"

using namespace Brenlow::Game;
using Engine::Vector3;

namespace {

class ReceptionDeskTest : public TestSupport::ReceptionFloor {};

TEST_F(ReceptionDeskTest, GuestsQueueBehindTheLastOneAndMoveUpInOrderWhenOneLeaves) {
    enum class Op { Wait, Produce, Remove };
    struct Step {
        Op op;
        const char* id;
        std::vector<std::string> queue;  // the spots afterwards, "" for a free one
        int moved;                       // callbacks of guests that moved up, once arrived
    };
    // Spots 0 to 4; spot 0 is the counter, which waiting guests never take.
    const std::vector<Step> steps = {
        {Op::Wait, "a", {"", "a", "", "", ""}, 0},
        {Op::Wait, "b", {"", "a", "b", "", ""}, 0},
        {Op::Wait, "c", {"", "a", "b", "c", ""}, 0},
        {Op::Produce, "b", {"b", "a", "", "c", ""}, 0},  // the gap stays until someone leaves
        {Op::Wait, "d", {"b", "a", "", "c", "d"}, 0},    // one past the highest taken spot
        {Op::Wait, "e", {"b", "a", "", "c", "d"}, 0},    // no spot left
        {Op::Remove, "a", {"b", "c", "d", "", ""}, 2},   // 3 to 1, 4 to 2
        {Op::Remove, "b", {"", "c", "d", "", ""}, 0},    // nobody takes the counter
    };
    AddIdleGuests(5);
    int noSpot = 0;
    for (const Step& s : steps) {
        int moved = 0;
        switch (s.op) {
            case Op::Wait:
                desk->FixGuestState(s.id, 500001, GuestState::Queue, OrderState::Waiting, false,
                                    [&] { ++noSpot; });
                break;
            case Op::Produce:
                desk->FixGuestState(s.id, 500001, GuestState::Queue, OrderState::Producing, false, {});
                break;
            case Op::Remove:
                desk->RemoveGuest(s.id, true, OrderState::End, [&] { ++moved; });
                break;
        }
        EXPECT_EQ(desk->generalQueue(), s.queue) << "after " << s.id;
        Run(3);
        EXPECT_EQ(moved, s.moved) << "after " << s.id;
        // Everyone on a spot stands on it.
        for (int spot = 0; spot < Spots; ++spot) {
            const std::string& id = desk->generalQueue()[static_cast<size_t>(spot)];
            if (id.empty()) continue;
            EXPECT_NEAR(Vector3::Distance(GuestOf(id)->transform()->position(), SpotPoint(spot)), 0.0f, 1e-3f)
                << id << " on " << spot;
            EXPECT_EQ(GuestOf(id)->Orientation(), 1) << id;  // the counter and the one in front are at +x
        }
    }
    // Placed without a walk, each waiting guest's callback ran once it stood; the one without a spot at once.
    EXPECT_EQ(noSpot, 5);
    Run(CrossSeconds);  // the removed ones walk off to the left
    // The guest taken from the pool for no spot stays hidden; the removed ones went back to the pool.
    EXPECT_FALSE(GuestOf("e")->gameObject()->activeSelf());
    EXPECT_EQ(desk->idleGuests().size(), 2u);
}

TEST_F(ReceptionDeskTest, WalkersCrossEitherWayAndComeFromAndLeaveToTheLeft) {
    std::set<bool> directions;
    for (int i = 0; i < 40; ++i) {
        const auto [start, end] = desk->GetRoutePosition();
        const bool leftToRight = start.x < end.x;
        directions.insert(leftToRight);
        EXPECT_FLOAT_EQ(leftToRight ? start.x : end.x, 5.0f);
        EXPECT_FLOAT_EQ(leftToRight ? end.x : start.x, 35.0f);
        EXPECT_FLOAT_EQ(desk->GetRandomBothPosition().x, 5.0f);
    }
    EXPECT_EQ(directions.size(), 2u);

    // A walk across shows the silhouette from the route's start and ends in the pool.
    AddIdleGuests(1);
    int ended = 0;
    desk->FixGuestState("w", 500401, GuestState::Free, OrderState::Create, false, [&] { ++ended; });
    Guest* walker = GuestOf("w");
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->gameObject()->activeSelf());
    EXPECT_TRUE(walker->IsSilhouetteShown());
    EXPECT_EQ(walker->GetAnimationIndex(), 4);
    Run(1);
    EXPECT_TRUE(walker->IsRunning());
    Run(CrossSeconds);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(desk->HasOrder("w"));
    EXPECT_FALSE(walker->gameObject()->activeSelf());
    EXPECT_EQ(desk->idleGuests().size(), 1u);
}

TEST_F(ReceptionDeskTest, TheDoorFollowsTheLevelAndTheTipStaysEightSecondsAfterTheLastShow) {
    Engine::Transform* door = desk->transform()->Find("Door");
    struct Case {
        int level;
        bool open;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{3, true}, Case{0, false}}) {
        desk->SetLevelSkin(c.level);
        EXPECT_EQ(door->GetChild(0)->gameObject()->activeSelf(), c.open) << c.level;
        EXPECT_EQ(door->GetChild(1)->gameObject()->activeSelf(), !c.open) << c.level;
    }
    desk->UpgradeLevelSkin(2, true);
    EXPECT_EQ(desk->GetLevel(), 2);
    door->GetChild(0)->gameObject()->SetActive(false);
    desk->UpgradeLevelSkin(2, true);  // the level shown: nothing changes
    EXPECT_FALSE(door->GetChild(0)->gameObject()->activeSelf());

    Engine::GameObject* tip = desk->transform()->Find("Tip")->gameObject();
    EXPECT_NEAR(tip->transform()->position().y, desk->GetTableTargetPosition().y + Reception::TipHeight,
                1e-4f);
    desk->ShowTip();
    Run(5);
    desk->ShowTip();
    Run(7.5f);
    EXPECT_TRUE(tip->activeSelf());
    Run(1);
    EXPECT_FALSE(tip->activeSelf());
}

}  // namespace
