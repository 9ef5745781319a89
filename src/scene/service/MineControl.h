#pragma once

#include <memory>
#include <string>

#include "core/OrderedMap.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "scene/BaseControl.h"
#include "scene/Mineral.h"

class MineralAnimContext;
class TrainAnimContext;

namespace Brenlow::Game {

class TrainCar;

// The mineral caves' and the train's control: it restores the caves' looks and replays the cart and train
// steps under way at the last save, plays every cart and train request of the simulation on the cave's
// small cart and the train car and answers it when the step is over, keeps each cave's full bubble in
// step with its stock, and takes the taps on caves, full bubbles, the station and the train.
class MineControl : public BaseControl, public MMEventListener<PropChangeEvent> {
public:
    static constexpr int IronOrePropId = 100005;
    static constexpr float PutDownSeconds = 0.5f;

    explicit MineControl(GameControl* gameControl);
    ~MineControl() override;

    // Iron ore for prop 100005, copper for any other.
    static Mineral GetMineral(int propId);
    // 1 below a third of the maximum (0.33, in single precision), 2 below 0.66, else 3.
    static int GetAmountLevel(int cur, int max);

    using BaseControl::OnMMEvent;
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnMMEvent(const PropChangeEvent& e) override;
    void InitData() override;
    bool OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) override;
    void OnDestroy() override;

    void OnMineralStateChange(const std::shared_ptr<MineralAnimContext>& data);
    void OnTrainStateChange(const std::shared_ptr<TrainAnimContext>& data);

private:
    // Loads the station's car with every saved train line holding at least 1; none, logged, without the
    // station.
    void RefreshTrainGoods(const std::string& trainAreaID);
    TrainCar* GetTrainCar(const std::string& trainAreaID, bool atFarPoint);
    bool OnClickCave(BaseRes* res);
    bool OnClickTrain();

    // The caves whose first tap this run has been reported.
    OrderedMap<std::string, std::string> m_eventKey;
};

}  // namespace Brenlow::Game
