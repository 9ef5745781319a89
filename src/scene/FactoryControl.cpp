/*
 * Turns the area keys of a request into objects on the map and brings a saved machine back to its
 * look, speed and build state. A pile lookup that fails goes through Refuse, which logs it and
 * answers the request later, so the caller only has to stop when it gets null. Without a
 * presenter, MapObject finds nothing and the target counts as missing.
 */
#include "scene/FactoryControl.h"

#include "core/Debuger.h"
#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "platform/NativeBridgeManager.h"
#include "save/BaseDetailInfo.h"
#include "scene/BaseSaveArea.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/FactoryMachine.h"
#include "scene/GamePresenter.h"

namespace Brenlow::Game {

bool FactoryControl::IsTurned(const BaseSaveArea& pile) {
    return pile.transform()->localEulerAngles().y == 180.0f;
}

Engine::Vector3 FactoryControl::FetchPoint(const BaseSaveArea& pile) {
    return IsTurned(pile) ? pile.GetStartPosition() : pile.GetEndPosition();
}

Engine::Vector3 FactoryControl::StorePoint(const BaseSaveArea& pile) {
    return IsTurned(pile) ? pile.GetEndPosition() : pile.GetStartPosition();
}

// A null storage passes both casts and comes out as null, so FindPile can call this before it
// looks at the result of its lookup.
BaseSaveArea* FactoryControl::PileOf(BaseVarRes* storage, bool putDown) {
    if (auto* group = dynamic_cast<BaseSaveAreaGroup*>(storage))
        return group->GetNotEmptyAndLeastArea(putDown);
    return dynamic_cast<BaseSaveArea*>(storage);
}

BaseVarRes* FactoryControl::MapObject(const std::string& key) const {
    GamePresenter* presenter = GetGamePresenter();
    return presenter ? presenter->GetMapObject(key) : nullptr;
}

BaseSaveArea* FactoryControl::FindPile(UIAnimType kind, const std::shared_ptr<AnimEventContext>& data,
                                       const std::string& tarAreaID, bool putDown) const {
    BaseVarRes* storage = MapObject(tarAreaID);
    BaseSaveArea* pile = PileOf(storage, putDown);
    if (!pile)
        Refuse(kind, data,
               storage ? "the target " + tarAreaID + " is no storage pile" : "no target area " + tarAreaID);
    return pile;
}

void FactoryControl::Answer(UIAnimType kind, const std::shared_ptr<AnimEventContext>& data) {
    AnimEndEvent::Trigger(kind, data);
}

void FactoryControl::ShowMachineGold(const FactoryMachine& machine) const {
    Engine::Transform* dialog = machine.GetDialogTarget();
    Engine::Vector3 at = dialog ? dialog->position() : machine.transform()->position();
    at.y -= 2.0f;
    ShowGetGoldAnimation(at);
}

// The delayed answer holds the request's record by shared pointer, so the record outlives the
// caller that was refused.
void FactoryControl::Refuse(UIAnimType kind, const std::shared_ptr<AnimEventContext>& data,
                            const std::string& why) const {
    const std::string message =
        std::string(kind == UIAnimType::Cutting ? "CuttingControl" : "PeelingControl") + ": " + why +
        "; the step is answered unplayed";
    Debuger::LogError(message);
    NativeBridge::NativeBridgeManager::SendLogException(message);
    // Next frame: an answer inside the request would let a cycle of refused steps run in one call.
    WaitCallback(0.0f, [kind, data] { Answer(kind, data); });
}

void FactoryControl::RestoreMachine(FactoryMachine& machine, const Brenlow::UI::BaseDetailInfo& info,
                                    double speedRatio, bool lookFirst, const GamePresenter& presenter) {
    // Level 0 shows the empty plot whatever skin is saved. Above that the look comes from the
    // skin, not the level, so the label can read LV7 on look 2.
    const int look = info.level == 0 ? 0 : BaseVarRes::LookIndex(info.skinID);
    if (lookFirst) machine.SetLevelSkin(look);
    machine.SetLevelFlag(info.level);
    if (!lookFirst) machine.SetLevelSkin(look);
    // The machine's piles appear and vanish with it; keys that have no object on the map are
    // skipped.
    for (const std::string& key : machine.saveAreakey())
        if (BaseVarRes* pile = presenter.GetMapObject(key)) pile->gameObject()->SetActive(info.level != 0);
    // The addition is saved in percent: 25 becomes 0.25.
    machine.SetSkinSpeedRatio(static_cast<float>(info.managerSpeedAddition) / 100.0f);
    // A saved ratio of 0 stands for normal speed; passed on as it is, it would give the work clip
    // a time scale of 0 and the step would never end.
    machine.SetSpeedRation(speedRatio == 0.0 ? 1.0f : static_cast<float>(speedRatio));
    switch (info.state) {
        case Brenlow::UI::UIBuildingState::Build: {
            // Milliseconds are cut to seconds to match buildOverTime: with the end at 1000 and now
            // at 940, the countdown starts with 60 left.
            const int64_t now = Quorvel::Util::TimeUtil::GetCurTimeM() / 1000;
            machine.FixTimeDownState(true, info.buildOverTime - now, info.buildTotalTime);
            machine.FixBuildState(true, true, {});
            break;
        }
        case Brenlow::UI::UIBuildingState::Unlock:
            machine.FixWorkState(false, false, {});
            break;
        default:
            break;
    }
}

}  // namespace Brenlow::Game
