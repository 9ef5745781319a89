#include "core/UpdateList.h"

#include "engine/core/Runtime.h"

UpdateList::Objects& UpdateList::objects() {
    static Objects list;
    return list;
}

void UpdateList::Tick(float at, float pt) {
    objects().ForEach([&](IUpdateable* obj) { obj->OnUpdate(at, pt); });
}

namespace {
const Engine::Runtime::StaticReset kReset([] { UpdateList::Clear(); });
}  // namespace
