/*
 * Pairs ids with slots by position; a null slot reference still uses up its id.
 */
#include "devtools/harness/Test_Machines.h"

namespace Brenlow::UI {

void Test_Machines::Init(const std::vector<std::string>& ids) {
    for (size_t i = 0; i < ids.size() && i < machines.size(); ++i)
        if (machines[i]) machines[i]->Init(ids[i]);
}

}  // namespace Brenlow::UI
