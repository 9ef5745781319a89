#include "engine/assets/ComponentRegistry.h"

#include <unordered_map>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/gesture/SimpleTap.h"
#include "engine/io/Log.h"
#include "engine/path/NavigationGrid.h"
#include "engine/path/PathSeeker.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/RenderComponentTypes.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UIComponentTypes.h"

namespace Engine {

namespace {

struct Table {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Table& TableSlot() {
    static Table table;
    return table;
}

void RemapCopies(const CloneMap& copies) {
    FieldRemapper remapper(copies);
    copies.ForEachCopy([&](Object* copy) {
        auto* c = dynamic_cast<Component*>(copy);
        if (!c) return;
        if (const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*c))); t && t->remap)
            t->remap(*c, remapper);
    });
}

bool AddToTable(ComponentType type) {
    Table& table = TableSlot();
    if (auto it = table.byName.find(type.name); it != table.byName.end()) {
        if (it->second->type == type.type) return true;
        Log::Error("Component type name '" + type.name + "' is taken by another type");
        return false;
    }
    if (table.byType.count(type.type)) {
        Log::Error("A component type is registered twice, the second time as '" + type.name + "'");
        return false;
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    table.byName.emplace(owned->name, owned.get());
    table.byType.emplace(owned->type, owned.get());
    table.types.push_back(std::move(owned));
    Object::SetInstantiateHook(&RemapCopies);
    return true;
}

// The engine's own component types.
void EnsureEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<Transform>("Transform");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](auto& v, BoxCollider2D& c) {
        v.Property("offset", c, &Collider2D::offset, &Collider2D::SetOffset);
        v.Property("size", c, &BoxCollider2D::size, &BoxCollider2D::SetSize);
    });
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", [](auto& v, CircleCollider2D& c) {
        v.Property("offset", c, &Collider2D::offset, &Collider2D::SetOffset);
        v.Property("radius", c, &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    });
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D", [](auto& v, PolygonCollider2D& c) {
        v.Property("offset", c, &Collider2D::offset, &Collider2D::SetOffset);
        v.Property("points", c, &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
    });
    RegisterRenderComponentTypes();
    UI::RegisterUIComponentTypes();
    // The asset last: building the skeleton takes the skin and starting animation read before it.
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation", [](auto& v, SkeletonAnimation& c) {
        v.Property("sortingLayerName", c, &Renderer::sortingLayerName, &Renderer::SetSortingLayerName);
        v.Property("sortingOrder", c, &Renderer::sortingOrder, &Renderer::SetSortingOrder);
        v.Property("timeScale", c, &SkeletonAnimation::timeScale, &SkeletonAnimation::SetTimeScale);
        v.Property("color", c, &SkeletonAnimation::color, &SkeletonAnimation::SetColor);
        v.Property("initialSkinName", c, &SkeletonAnimation::initialSkinName,
                   &SkeletonAnimation::SetInitialSkinName);
        v.Property("animationName", c, &SkeletonAnimation::startingAnimation,
                   &SkeletonAnimation::SetStartingAnimationName);
        v.Property("loop", c, &SkeletonAnimation::startingLoop, &SkeletonAnimation::SetStartingLoop);
        v.Property("skeletonDataAsset", c, &SkeletonAnimation::skeletonDataAsset,
                   &SkeletonAnimation::SetSkeletonDataAsset);
    });
    ComponentRegistry::Register<UI::SkeletonGraphic>("SkeletonGraphic", [](auto& v, UI::SkeletonGraphic& c) {
        v.Property("color", c, &UI::SkeletonGraphic::color, &UI::SkeletonGraphic::SetColor);
        v.Property("unitSize", c, &UI::SkeletonGraphic::unitSize, &UI::SkeletonGraphic::SetUnitSize);
        v.Property("timeScale", c, &UI::SkeletonGraphic::timeScale, &UI::SkeletonGraphic::SetTimeScale);
        v.Property("initialSkinName", c, &UI::SkeletonGraphic::initialSkinName,
                   &UI::SkeletonGraphic::SetInitialSkinName);
        v.Property("animationName", c, &UI::SkeletonGraphic::startingAnimation,
                   &UI::SkeletonGraphic::SetStartingAnimationName);
        v.Property("loop", c, &UI::SkeletonGraphic::startingLoop, &UI::SkeletonGraphic::SetStartingLoop);
        v.Property("skeletonDataAsset", c, &UI::SkeletonGraphic::skeletonDataAsset,
                   &UI::SkeletonGraphic::SetSkeletonDataAsset);
    });
    ComponentRegistry::Register<AudioSource>("AudioSource", [](auto& v, AudioSource& c) {
        v.Property("loop", c, &AudioSource::loop, &AudioSource::SetLoop);
        v.Property("volume", c, &AudioSource::volume, &AudioSource::SetVolume);
        v.Property("playOnAwake", c, &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
        v.Property("music", c, &AudioSource::music, &AudioSource::SetMusic);
        v.Property("clip", c, &AudioSource::clipName, &AudioSource::SetClipName);
    });
    ComponentRegistry::Register<SimpleTap>("SimpleTap", [](auto& v, SimpleTap& c) {
        v("maxDuration", c.maxDuration);
        v("maxDistance", c.maxDistance);
        v("longPressTime", c.longPressTime);
    });
    ComponentRegistry::Register<PathSeeker>("PathSeeker");
    ComponentRegistry::Register<NavigationGrid>("NavigationGrid");
}

}  // namespace

bool ComponentRegistry::Add(ComponentType type) {
    EnsureEngineTypes();
    return AddToTable(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    EnsureEngineTypes();
    const Table& table = TableSlot();
    auto it = table.byName.find(std::string(name));
    return it == table.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    EnsureEngineTypes();
    const Table& table = TableSlot();
    auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    EnsureEngineTypes();
    std::vector<std::string> out;
    for (const auto& t : TableSlot().types) out.push_back(t->name);
    return out;
}

namespace detail {

const ComponentType* FindComponentType(std::string_view name) {
    return ComponentRegistry::Find(name);
}

std::type_index ComponentTypeIndex(const ComponentType& type) {
    return type.type;
}

std::string ComponentTypeName(std::type_index type) {
    if (const ComponentType* t = ComponentRegistry::Find(type)) return t->name;
    if (type == typeid(Component)) return "component";
    if (type == typeid(GameObject)) return "GameObject";
    return std::string("component (") + type.name() + ")";
}

}  // namespace detail

}  // namespace Engine
