#pragma once

#include "core/IUpdateable.h"
#include "core/ListenerList.h"

// The objects ticked once per frame, in registration order; the game manager's frame walks it once the
// game's data are up. Registering twice ticks once; an object registered during the walk is ticked in
// the same frame, one that leaves during it is not ticked after it left.
struct UpdateList {
    // Not owned: an object deregisters before it goes.
    static void RegisterUpdateableObject(IUpdateable* obj) { objects().Add(obj); }
    static void DeregisterUpdateableObject(IUpdateable* obj) { objects().Remove(obj); }
    static bool Contains(const IUpdateable* obj) { return objects().Contains(obj); }
    // One tick of every listed object: at the accelerated frame time, pt the plain one (seconds).
    static void Tick(float at, float pt);
    // Empties the list (each runtime's end does it).
    static void Clear() { objects().Clear(); }

private:
    using Objects = ListenerList<IUpdateable*, ListenerPass::AddedHeardInPass>;
    static Objects& objects();
};
