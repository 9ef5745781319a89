#pragma once

// Anything the update list (core/UpdateList.h) ticks once per frame, in registration order.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    // at: the accelerated frame time in seconds (plain time times the speed-up rate); pt: the plain one.
    virtual void OnUpdate(float at, float pt) = 0;
};
