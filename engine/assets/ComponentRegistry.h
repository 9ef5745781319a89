#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

// A component type that templates can name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    bool isTransform = false;
    std::unique_ptr<Component> (*create)() = nullptr;
    unsigned ticks = 0;
    ComponentCloner cloner = nullptr;
    void (*read)(Component&, FieldReader&) = nullptr;
    void (*remap)(Component&, FieldRemapper&) = nullptr;
};

// The component types templates are made of, by name, for the whole process. Registering also makes
// every Instantiate point references inside the copied tree at the copies.
//
// Each module registers its own types, in a file of its own (physics/PhysicsComponentTypes.cpp):
//   namespace {
//   void RegisterTypes() {
//       ComponentRegistry::Register<SimpleTap>("SimpleTap", [](auto& v, SimpleTap& c) { v(...); });
//   }
//   const ComponentRegistry::Module kTypes("gesture", &RegisterTypes);
//   }  // namespace
// Every module's function runs once, in the order of the modules' names, before the registry's first
// lookup. Programs link the engine and the game whole (engine_whole, brenlow_game_whole), so a
// module's types are there even where no code names the module.
class ComponentRegistry {
public:
    // Adds a module's registering function (above). Declare one at namespace scope in the module.
    struct Module {
        Module(const char* name, void (*registerTypes)());
    };

    // T declares its fields with `template <class V> void Fields(V& v)` (see TemplateFields.h), or has none.
    template <class T>
    static bool Register(const std::string& name) {
        ComponentType t = Describe<T>(name);
        if constexpr (HasFieldsFor<T, FieldReader>)
            t.read = [](Component& c, FieldReader& r) { static_cast<T&>(c).Fields(r); };
        if constexpr (HasFieldsFor<T, FieldRemapper>)
            t.remap = [](Component& c, FieldRemapper& r) { static_cast<T&>(c).Fields(r); };
        return Add(std::move(t));
    }

    // For types whose fields sit behind getters and setters: `fields` is a lambda without captures,
    //   [](auto& v, BoxCollider2D& c) { v.Property("size", c, &BoxCollider2D::size, &BoxCollider2D::SetSize);
    //   }
    template <class T, class F>
    static bool Register(const std::string& name, F /*fields*/) {
        static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>,
                      "fields must capture nothing");
        ComponentType t = Describe<T>(name);
        t.read = [](Component& c, FieldReader& r) { F{}(r, static_cast<T&>(c)); };
        t.remap = [](Component& c, FieldRemapper& r) { F{}(r, static_cast<T&>(c)); };
        return Add(std::move(t));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static std::vector<std::string> Names();

private:
    template <class T>
    static ComponentType Describe(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "a component type derives from Component");
        static_assert(std::is_default_constructible_v<T>,
                      "a template makes components with their default constructor");
        static_assert(std::is_copy_constructible_v<T>,
                      "Instantiate copies components: the type must be copyable");
        ComponentType t;
        t.name = name;
        t.type = typeid(T);
        t.isTransform = std::is_base_of_v<Transform, T>;
        t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        t.ticks = Component::TicksOf<T>();
        t.cloner = ClonerOf<T>();
        return t;
    }
    static bool Add(ComponentType type);
};

}  // namespace Engine
