#pragma once

#include <string>

// Base of every animation context record: the area the step belongs to. A context is made fresh for each
// request and shared (std::shared_ptr) by the simulation and the scene; its kinds derive from this.
class AnimEventContext {
public:
    virtual ~AnimEventContext() = default;

    std::string areaID;
};
