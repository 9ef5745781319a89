/*
 * Fills the truck yards on two occasions, scene set-up and a yard's unlock or level-up, and both
 * lead to Park, which hands the yard the prefabs and the parent for its trucks.
 */
#include "scene/service/TransportControl.h"

#include "events/AreaEvent.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/TransportArea.h"

namespace Brenlow::Game {

void TransportControl::InitData() {
    BaseControl::InitData();
    InitTransportAreaState();
}

void TransportControl::InitTransportAreaState() {
    GamePresenter* presenter = GetGamePresenter();
    if (!presenter) return;
    // The map holds other kinds of objects too, which the cast drops; yards below level 1 wait for
    // their unlock event.
    for (const auto& [key, res] : presenter->GetBaseVarResMap())
        if (auto* yard = dynamic_cast<TransportArea*>(res); yard && yard->GetLevel() >= 1) Park(*yard);
}

void TransportControl::OnMMEvent(const AreaEvent& e) {
    // A level-up passes as well as an unlock, so Park is also called for yards that may already
    // hold trucks.
    if (e.type != CommonEventType::Unlock && e.type != CommonEventType::LvUp) return;
    if (e.level < 1) return;
    GamePresenter* presenter = GetGamePresenter();
    if (auto* yard = dynamic_cast<TransportArea*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr))
        Park(*yard);
}

void TransportControl::Park(TransportArea& yard) {
    if (GamePrefabs* prefabs = GetGamePrefabs()) yard.ParkEmptyTrucks(*prefabs, Parent());
}

}  // namespace Brenlow::Game
