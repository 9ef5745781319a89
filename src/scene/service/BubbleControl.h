#pragma once

#include <memory>
#include <string>

#include "save/EventDetailInfo.h"
#include "scene/BaseControl.h"
#include "scene/BubbleEvent.h"

class SpecialEventAnimContext;

namespace Brenlow::Game {

class BaseVarRes;

// The bubble events' control: shows the mood bubble of a bubble event over its worker, machine or porter
// while the event lives, and turns a tap on the bearer into the answer the simulation waits for.
class BubbleControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    // The bubble a bearer plays for an event type 4 to 9 (rest, sleep, stuck, thirsty, whistle,
    // daydream).
    static BubbleEvent GetBubbleEvent(UI::UIEventType type);
    // The bubble table's key of a bearer: a machine's area id alone; for a worker or porter the area id,
    // the member's id ("" for "0") and "worker", joined by "_". Showing and tapping use this one rule.
    static std::string BubbleKey(const std::string& areaID, const std::string& subID, bool isMachine);

    void OnMMEvent(const AnimStartEvent& e) override;
    bool OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) override;

    void OnSpecialState(const std::shared_ptr<SpecialEventAnimContext>& data);
    void OnBubbleEvent(const std::shared_ptr<SpecialEventAnimContext>& data);
    // Answers the bubble of the tapped object; true when it has one.
    bool ClickBubbleEvent(BaseRes* res);
    // Who shows the bubble of a request: the area's map object, a crew house's worker or a porter.
    static BaseVarRes* FindBearer(const GamePresenter& presenter, const SpecialEventAnimContext& data);
};

}  // namespace Brenlow::Game
