/*
 * Plays level 2 and follows the desk's coin pile from hidden, through four coins shown, to emptied
 * by a tap. The pile is grown by direct ShowGold calls and then tapped at its world position. The
 * result is read twice: from the pile's own state and from the AnimEndEvents heard while the
 * collection plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/service/ReceptionGoldArea.h"
#include "support/GameRun.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"

using namespace Brenlow::Game;

namespace {

// The real game on the level-2 map, past its tutorial: the desk's coin pile grows, is pictured, and a
// player's tap on it collects it.
class ReceptionCoinScenario : public TestSupport::GameRun {};

TEST_F(ReceptionCoinScenario, ThePileGrowsWithCompletedOrdersAndATapCollectsIt) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    BaseVarRes* desk = GameControl::instance->GetGamePresenter()->GetMapObject("reception_01");
    ASSERT_NE(desk, nullptr);
    // The pile's object is still inactive at this point, so the lookup has to reach inactive
    // children too.
    auto* pile = desk->GetComponentInChildren<ReceptionGoldArea>(true);
    ASSERT_NE(pile, nullptr) << "the desk has its coin pile";
    EXPECT_FALSE(pile->gameObject()->activeSelf()) << "no completed order: no coins";

    for (int i = 0; i < 4; ++i) {
        pile->ShowGold();
        Run(0.4f);
    }
    Run(1.5f);
    EXPECT_EQ(pile->ShownCoins(), 4);
    if (auto* gesture = Modules::Core::touch::GestureControl::m_Instance)
        gesture->UpGameCameraPosition(desk->transform()->position() + Engine::Vector3{1.5f, 1.0f, 0});
    Run(0.5f);
    TestSupport::SaveScreenshot("map02_reception_coin_pile");

    // Listening starts before the tap, so that the end of the collection can't be missed.
    TestSupport::Heard<AnimEndEvent> ended;
    TapAt(pile->transform()->position() + Engine::Vector3{0, 0.3f, 0});
    EXPECT_TRUE(pile->isAnimation()) << "the tap reached the pile";
    Run(2.0f);
    EXPECT_FALSE(pile->gameObject()->activeSelf());
    EXPECT_EQ(pile->ShownCoins(), 0);
    int collects = 0;
    // Other animations may end in the same two seconds; the cast and the type check leave just the
    // collections.
    for (const AnimEndEvent& e : ended.all)
        if (auto* c = dynamic_cast<const ReceptionAnimContext*>(e.context.get());
            c && c->type == ReceptionAnimType::GetAllReward) {
            ++collects;
            EXPECT_EQ(c->areaID, pile->key());
        }
    EXPECT_EQ(collects, 1);
}

}  // namespace
