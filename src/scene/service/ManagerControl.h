#pragma once

#include <string>

#include "events/anim/ManagerAnimContext.h"
#include "scene/BaseControl.h"

namespace Brenlow::Game {

class AreaManager;
class ManagerArea;

// The managers on the map: one figure per hired manager in the hall (restored, and placed, levelled up
// or re-skinned on the simulation's one-way Manager requests), the manager speed bonus pushed to an
// area's objects, workers and porters, the offline manager's area, and the taps on figures and on the
// hall's slots (the manager window, the auto-order tab, the coming-soon tip or the diamond hire).
//
// A damaged save or table never stops the restore: a manager the catalogue lacks stands in body 0 and
// look 1, a skin the catalogue does not list for it shows look 1, and a manager without a slot in the
// hall gets no figure; each is logged.
class ManagerControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void InitData() override;
    void OnMMEvent(const AnimStartEvent& e) override;
    using BaseControl::OnMMEvent;
    bool OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) override;

    // The outfit look (1 to 3) of a manager's saved skin id; look 1, logged, when the catalogue has no
    // such manager or skin.
    static int GetManagerLook(int managerID, int skinID);

private:
    void InitManagerState();
    // The hall's figure of the manager, made at its slot on first use; none (logged) without a slot.
    AreaManager* GetManagerArea(ManagerArea* area, int id, int skinId);
    void OnManagerStateChange(const ManagerAnimContext& context);
    void OnSpeedChange(const std::string& areaId, float speedRatio);
    void ClickAreaManager(const std::string& areaId, int managerId);
    // The hall's figure that a tap at the world point lands on, if any.
    AreaManager* FigureAt(const std::string& hallID, Engine::Vector2 worldPos);
    void ShowBuyWindow(const std::string& managerId);
    ManagerArea* GetHall() const;
    void ShowOfflineArea(bool show) const;
};

}  // namespace Brenlow::Game
