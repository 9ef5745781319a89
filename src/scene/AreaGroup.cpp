/*
 * Gives the map's grouping node its fixed resource name.
 */
#include "scene/AreaGroup.h"

namespace Brenlow::Game {

std::string AreaGroup::GetResName() const {
    return "AreaGroup";
}

}  // namespace Brenlow::Game
