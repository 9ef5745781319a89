/*
 * Carries animation ends back to the cave and train rules: each Mineral or Train event is read for
 * its state and area, and the matching static helper call moves that area on. An instance is
 * registered from constructor to destructor, so a test just keeps one alive; two at once would
 * apply every answer twice.
 */
#pragma once

#include "events/AnimEndEvent.h"
#include "events/MMEventListener.h"
#include "events/MMEventManager.h"
#include "sim/MineralAnimContext.h"
#include "sim/MineralCaveHelper.h"
#include "sim/TrainAnimContext.h"
#include "sim/TrainHelper.h"

namespace TestSupport {

// Routes the scene's cave and train answers to their rules as the production engine does, for tests that
// run these rules without the engine.
class MineralAnswers : public MMEventListener<AnimEndEvent> {
public:
    MineralAnswers() { MMEventManager::AddListener<AnimEndEvent>(this); }
    ~MineralAnswers() override { MMEventManager::RemoveListener<AnimEndEvent>(this); }
    MineralAnswers(const MineralAnswers&) = delete;
    MineralAnswers& operator=(const MineralAnswers&) = delete;

    void OnMMEvent(const AnimEndEvent& e) override {
        using namespace Brenlow::UI;
        if (e.animType == UIAnimType::Mineral) {
            auto* c = AnimContextAs<MineralAnimContext>(e.context, "answer");
            // A context that does not yield the expected type is dropped without touching a rule.
            if (!c) return;
            if (c->state == MineralCaveAnimState::MoveToTar) MineralCaveHelper::StarPutDown(c->areaID);
            if (c->state == MineralCaveAnimState::PutDownRes)
                MineralCaveHelper::PutDownMineral(c->areaID, c->trainAreaID);
            if (c->state == MineralCaveAnimState::Back) MineralCaveHelper::FreeMineralCave(c->areaID);
        } else if (e.animType == UIAnimType::Train) {
            auto* c = AnimContextAs<TrainAnimContext>(e.context, "answer");
            if (!c) return;
            if (c->state == TrainAnimState::Leave)
                TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::WaitForback);
            if (c->state == TrainAnimState::Back)
                TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::Reward);
            if (c->state == TrainAnimState::UnlockBack) {
                // An unlocked train skips the Reward state that a train in the Back state gets. It
                // is set to Free first, and the order is created after that.
                TrainHelper::ChangeTrainState(c->areaID, TrainAnimState::Free);
                TrainHelper::CreateTrainOrder(c->areaID, true);
            }
        }
    }
};

}  // namespace TestSupport
