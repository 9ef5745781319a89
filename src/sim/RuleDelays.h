#pragma once

#include <functional>

#include "core/Singleton.h"

namespace Brenlow::UI {

// The delayed steps of rules: an action run once after a wait of game time, on a service of its own, so
// it outlives the window or scene object that started the rule (the fertiliser's growth after the
// helicopter's flight).
//
//   RuleDelays::After(1.75f, [] { ForestProduction::GrowAllNow(); });
class RuleDelays : public Singleton<RuleDelays> {
public:
    // Runs `action` once after `seconds` of game time; an empty action is dropped.
    static void After(float seconds, std::function<void()> action);
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::RuleDelays>;
