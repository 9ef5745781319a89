#include "scene/actors/TrainCar.h"

namespace Brenlow::Game {

void TrainCar::OnAwake() {
    BaseCar::OnAwake();
    AddClickTouch();
}

}  // namespace Brenlow::Game
