/*
 * Starts a game, buys level-ups for one porter route until it has two carriers, lets the map run
 * and then checks the resting carriers against each other. The saved record tells when the extra
 * carrier exists, while the presenter's porter map supplies the actors in the scene. Carriers
 * still running are left out, so the checks cover only those at rest when the run ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/text/TextMesh.h"
#include "events/window/WindowID.h"
#include "save/PorterDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/LevelLabelSpacing.h"
#include "scene/WaypointWalker.h"
#include "scene/actors/TrackWorker.h"
#include "sim/PropsHelper.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"

// Carriers on the real map: where they rest and whether their levels can be read.

using namespace Brenlow::Game;

namespace {

class CarrierSpotsScenario : public TestSupport::GameRun {};

// The first map's log piles are home to two routes: the second carrier a level-up gives the first route
// has its home on the pile where the second route's carrier rests.
TEST_F(CarrierSpotsScenario, APorterALevelUpAddsRestsClearOfEveryOtherCarrierAndEveryLevelShows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string route = "porterArea_01";
    TestSupport::GamePlayer player([this] { Frame(); });
    Brenlow::UI::PropsHelper::AddGoldNum(BigNum(100000.0));
    ASSERT_TRUE(player.OpenArea(route, WindowID::WindowID_Porter));
    const Brenlow::UI::PorterDetailInfo* record =
        Brenlow::UI::SaveInfoManager::I()->PorterInfo_Save()->TryGet(route);
    // At most ten taps are made, so a level-up that brings no second stevedore ends in the size
    // check below rather than in an endless loop.
    for (int taps = 0; taps < 10 && record->stevedores.size() < 2; ++taps) {
        ASSERT_TRUE(player.TapButton(WindowID::WindowID_Porter, "LvUpBtn"));
        player.Wait(0.3f);
    }
    ASSERT_EQ(record->stevedores.size(), 2u) << "the level-up added a porter";
    player.Close(WindowID::WindowID_Porter);
    Run(10.0f);

    std::vector<const TrackWorker*> resting;
    for (const auto& [key, actor] : GameControl::instance->GetGamePresenter()->GetPorterMap())
        if (auto* p = dynamic_cast<const TrackWorker*>(actor); p && !p->IsRunning()) resting.push_back(p);
    ASSERT_GE(resting.size(), 3u) << "the two routes' carriers at rest";
    std::vector<Engine::Rect> labels;
    for (size_t i = 0; i < resting.size(); ++i) {
        SCOPED_TRACE(resting[i]->areaId + " " + resting[i]->key());
        // Comparing with earlier entries only tests each pair once: with three carriers the pairs
        // are 1-0, 2-0 and 2-1.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(Engine::Vector3::Distance(resting[i]->transform()->position(),
                                                resting[j]->transform()->position()),
                      0.6f)
                << "shares a spot with " << resting[j]->areaId << " " << resting[j]->key();
        const Engine::TextMesh* label = resting[i]->levelText();
        EXPECT_TRUE(label->enabled()) << "its level shows";
        Engine::Rect box;
        // A failed call ends the test here, since an unfilled box would make the overlap checks
        // meaningless, both for this carrier and for later ones.
        ASSERT_TRUE(label->GetTextWorldBounds(box));
        for (const Engine::Rect& other : labels) EXPECT_FALSE(box.Overlaps(other)) << "its level is covered";
        labels.push_back(box);
    }
}

}  // namespace
