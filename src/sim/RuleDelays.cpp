/*
 * Hands a non-empty action to the RuleDelays instance's Invoke, or drops it with an error log when
 * there is no instance.
 */
#include "sim/RuleDelays.h"

#include <utility>

#include "core/Debuger.h"

namespace Brenlow::UI {

void RuleDelays::After(float seconds, std::function<void()> action) {
    if (!action) return;
    RuleDelays* delays = I();
    if (!delays) {
        Debuger::LogError("no engine to run a delayed rule: it is dropped");
        return;
    }
    delays->Invoke(std::move(action), seconds);
}

}  // namespace Brenlow::UI

template class Singleton<Brenlow::UI::RuleDelays>;
