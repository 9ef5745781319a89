#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/OnCallback.h"
#include "engine/math/Vector3.h"
#include "save/UIPorterType.h"
#include "scene/BaseControl.h"
#include "scene/actors/IPorterAble.h"

class PorterAnimContext;

namespace Brenlow::UI {
struct PorterDetailInfo;
struct Stevedore;
}  // namespace Brenlow::UI

namespace Brenlow::Game {

class BaseSaveArea;
class BaseVarRes;

// The porters' control: plays every carrying request of the simulation on its porter on foot, log truck
// or forklift (made on the first request of a porter) and answers it when the step is over; at start it
// restores one actor per saved porter and resumes the step the porter was in. Carriers at rest (at home,
// at their waiting place) never share one spot: each takes the first free spot beside the point, so a
// carrier a level-up adds stands next to the ones already there.
class PorterControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    // The template (and class) of a porter area's actors.
    static std::string GetPorterName(UI::UIPorterType type);
    // The goods a porter shows for the prop it carries; Wood for any other prop.
    static LoadType GetLoadType(int propID);

    void OnMMEvent(const AnimStartEvent& e) override;
    void InitData() override;

    void OnPorterStateChange(const std::shared_ptr<PorterAnimContext>& context);
    // The actor registered under the key, or a new one at its home point, facing its home, with its area's
    // colour, place among the area's porters, speed ratio and manager bonus. None, logged, when its
    // template could not be made.
    BaseVarRes* AddPorterWorker(const std::string& key, const std::string& areaId, int posId,
                                const std::string& orderId, const std::string& resName,
                                const std::string& bothAreaId, bool isOriginTarArea,
                                const UI::PorterDetailInfo* area = nullptr);
    // Publishes the refresh answer (GetResRefreshStorage) of a request.
    void ResRefreshStorageData(const std::shared_ptr<PorterAnimContext>& context);

    // Where goods are taken from and put down on a pile: its end and its start, swapped on a mirrored pile.
    static Engine::Vector3 PilePoint(const BaseSaveArea* pile, bool start);

private:
    enum class Target { Pickup, Drop, Wait };
    // The point of the porter's target area for the step; the world origin, logged, when that area is
    // missing or of another kind.
    Engine::Vector3 TargetPoint(Target which, const UI::Stevedore& porter, BaseVarRes* actor,
                                bool isOriginTarArea, const std::string& areaID);
    // Hands `go` the point where the porter puts its goods down. At a truck yard whose slots all serve
    // other orders the porter waits where it stands until a slot frees.
    void WithDropPoint(const UI::Stevedore& porter, BaseVarRes* actor, bool isOriginTarArea,
                       const std::string& areaID, Quorvel::Delegate::OnCallback<Engine::Vector3> go);
    void InitPorterState();
    void Resume(BaseVarRes* actor, UI::PorterDetailInfo& area, UI::Stevedore& porter);
    void PutInStorage(const UI::Stevedore& porter);
    // The carrier's spot at rest about `point`: the point itself, else the first free one beside it, a
    // carrier's width apart, right and left in turn. It holds that spot until it walks off to work.
    Engine::Vector3 RestSpot(const BaseVarRes& actor, Engine::Vector3 point);
    void LeaveRestSpot(const BaseVarRes& actor);

    std::map<std::string, Engine::Vector3> m_restSpots;  // by the carrier's key
};

}  // namespace Brenlow::Game
