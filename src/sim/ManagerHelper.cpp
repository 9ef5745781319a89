#include "sim/ManagerHelper.h"

#include <algorithm>
#include <string>

#include "engine/io/PlayerPrefs.h"

namespace Brenlow::UI {

int ManagerHelper::GetManagerFragment(int id) {
    return std::max(0, Engine::PlayerPrefs::GetInt("PropFlagHead" + std::to_string(id), 0));
}

}  // namespace Brenlow::UI
