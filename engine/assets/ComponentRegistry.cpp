/*
 * Keeps the process-wide table of component types, reachable by name or by C++ type, and fills it
 * on first use. Modules constructed before that queue their registering functions; the first Add,
 * Find or Names call registers Transform, then runs the queue sorted by module name. Successful
 * registration also installs the hook that redirects references inside instantiated copies, using
 * the same table to find each component's remap function.
 */
#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Transform.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {

struct Table {
    // Owns the entries; both maps point into them. Each entry has its own allocation, so growing
    // this vector leaves pointers returned by Find valid.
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
        // typeid on the dereferenced pointer gives the most derived type, which is the key used at
        // registration. Types without declared fields have a null remap and are skipped.
        if (const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*c))); t && t->remap)
            t->remap(*c, remapper);
    });
}

bool AddToTable(ComponentType type) {
    Table& table = TableSlot();
    if (auto it = table.byName.find(type.name); it != table.byName.end()) {
        // Registering the same name and type again succeeds but keeps the first entry.
        if (it->second->type == type.type) return true;
        Log::Error("Component type name '" + type.name + "' is taken by another type");
        return false;
    }
    if (table.byType.count(type.type)) {
        Log::Error("A component type is registered twice, the second time as '" + type.name + "'");
        return false;
    }
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // The keys come from owned because type has been moved from; owned itself must be moved last.
    table.byName.emplace(owned->name, owned.get());
    table.byType.emplace(owned->type, owned.get());
    table.types.push_back(std::move(owned));
    Object::SetInstantiateHook(&RemapCopies);
    return true;
}

struct ModuleEntry {
    std::string name;
    void (*registerTypes)();
};

struct Modules {
    std::vector<ModuleEntry> waiting;
    bool ran = false;
};

Modules& ModulesSlot() {
    // A function-local static is built on first use, so Module objects at namespace scope can
    // queue themselves whatever order source files initialize in.
    static Modules modules;
    return modules;
}

// Transform (core sits below the registry), then every module's types, once.
void EnsureEngineTypes() {
    Modules& modules = ModulesSlot();
    if (modules.ran) return;
    // Must be set before registering: Register calls Add, which comes back here and would
    // otherwise recurse without end.
    modules.ran = true;
    ComponentRegistry::Register<Transform>("Transform");
    std::vector<ModuleEntry> waiting = std::move(modules.waiting);
    // Sorting makes the order independent of static initialization; modules with equal names keep
    // their queue order.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const ModuleEntry& a, const ModuleEntry& b) { return a.name < b.name; });
    for (const ModuleEntry& m : waiting) m.registerTypes();
}

}  // namespace

ComponentRegistry::Module::Module(const char* name, void (*registerTypes)()) {
    Modules& modules = ModulesSlot();
    if (modules.ran) {
        registerTypes();  // a module that comes after the first lookup
        return;
    }
    modules.waiting.push_back({name, registerTypes});
}

bool ComponentRegistry::Add(ComponentType type) {
    // Engine types go in first, so a direct registration cannot take the name "Transform" for
    // another type.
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
    // Registration order, with Transform first.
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
    // Unregistered types still get a readable name, ending in the implementation's own type name.
    if (const ComponentType* t = ComponentRegistry::Find(type)) return t->name;
    if (type == typeid(Component)) return "component";
    if (type == typeid(GameObject)) return "GameObject";
    return std::string("component (") + type.name() + ")";
}

}  // namespace detail

}  // namespace Engine
