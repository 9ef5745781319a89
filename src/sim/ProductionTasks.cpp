#include "sim/ProductionTasks.h"

namespace Brenlow::UI {

// The task rules count these once they run.
void ProductionTasks::Make(int, int) {}
void ProductionTasks::Build(const std::string&) {}

}  // namespace Brenlow::UI
