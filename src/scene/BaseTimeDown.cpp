#include "scene/BaseTimeDown.h"

namespace Brenlow::Game {

std::string BaseTimeDown::GetResName() const {
    return "TimeDown";
}

}  // namespace Brenlow::Game
