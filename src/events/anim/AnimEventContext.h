#pragma once

#include <memory>
#include <string>

#include "core/Debuger.h"
#include "events/anim/UIAnimType.h"

// Base of every animation context record: the area the step belongs to. A context is made fresh for each
// request and shared (std::shared_ptr) by the simulation and the scene; its kinds derive from this, one
// record class per UIAnimType (each names its kind as `Kind`). Saved records (trees, workers, porters,
// orders, area records) are referred to by RecordRef into the save system's sets, never copied, so both
// sides see the same objects; a reference taken before the records were reloaded reads as none.
class AnimEventContext {
public:
    virtual ~AnimEventContext() = default;

    std::string areaID;
};

// The context of a request or answer as the record class of its kind, or null, with an error log, when it
// is absent or of another class:
//
//   auto* forest = AnimContextAs<ForestAnimContext>(e.context, "answer");
//   if (!forest) return;
template <class T>
T* AnimContextAs(const std::shared_ptr<AnimEventContext>& context, const char* what) {
    T* typed = dynamic_cast<T*>(context.get());
    if (!typed) {
        Debuger::LogError(
            std::string(what) + " of kind " + ToString(T::Kind) +
            (context ? " carries a context of another kind; dropped" : " carries no context; dropped"));
    }
    return typed;
}
