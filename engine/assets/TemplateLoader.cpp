/*
 * Builds a Template from a parsed JSON file by walking its nodes recursively, creating objects,
 * placing their transforms, then adding components and children. Field values are read through
 * FieldReader, which calls back into the Builder for references and assets. A path reference waits
 * in the scope of the file being built and is resolved against that file's root once its tree is
 * complete. A node with a "template" key builds another file in place, in a scope of its own, and
 * then applies its own settings on top. Errors travel as exceptions that gain context on the way
 * up, until the entry point turns them into text.
 */
#include "engine/assets/private/TemplateLoader.h"

#include <algorithm>
#include <initializer_list>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/private/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Builds one template; nested templates are built into the same tree, each with its own reference scope.
class Builder final : public TemplateContext {
public:
    Builder(AssetSystem& assets, std::string address) : assets_(assets), address_(std::move(address)) {}

    std::shared_ptr<Template> Build(const std::string& file) {
        std::unique_ptr<GameObject> root;
        BuildFile(file, nullptr, &root, "");
        // Hands over the finished tree and the loaded assets it depends on. Both are moved out, so
        // a Builder serves for one build.
        return std::make_shared<Template>(address_, file, std::move(root), std::move(dependencies_));
    }

    // A bare string and the "path" form are queued, since the target may come later in the file.
    // The "template" form is assigned before this returns.
    void Reference(const Json::Value& written, const std::string& fieldPath, Assign assign) override {
        Pending p;
        p.fieldPath = fieldPath;
        // Copied now because where_ changes with the next component, while the error for a bad
        // path is raised after the whole tree is built.
        p.where = where_;
        p.assign = std::move(assign);
        if (written.is_string()) {
            p.path = written.get<std::string>();
            scopes_.back().pending.push_back(std::move(p));
            return;
        }
        std::string templateAddress;
        bool hasPath = false;
        for (auto it = written.begin(); it != written.end(); ++it) {
            const std::string& k = it.key();
            if (k == "component" && it->is_string()) {
                p.component = it->get<std::string>();
            } else if (k == "path" && it->is_string()) {
                p.path = it->get<std::string>();
                hasPath = true;
            } else if (k == "template" && it->is_string()) {
                templateAddress = it->get<std::string>();
            } else {
                throw TemplateError("field '" + fieldPath + "': unexpected member '" + k + "'");
            }
        }
        // True when both or neither are given: with both it compares true with true, with neither
        // false with false. An empty "template" string counts as not given.
        if (hasPath == !templateAddress.empty())
            throw TemplateError("field '" + fieldPath + "': give either \"path\" or \"template\"");
        if (hasPath) {
            scopes_.back().pending.push_back(std::move(p));
            return;
        }
        auto asset = LoadAsset(templateAddress, fieldPath);
        auto* t = dynamic_cast<Template*>(asset.get());
        if (!t)
            throw TemplateError("field '" + fieldPath + "': '" + templateAddress + "' is a " +
                                asset->typeName() + ", not a Template");
        // The reference points at the root of the loaded template itself, not at a copy. LoadAsset
        // has already recorded that template as a dependency.
        if (std::string e = p.assign(t->root(), p.component); !e.empty())
            throw TemplateError("field '" + fieldPath + "': " + e);
    }

    std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::string& fieldPath) override {
        std::string error;
        auto asset = assets_.LoadAddress(address, error);
        if (!asset) throw TemplateError("field '" + fieldPath + "': " + error);
        // Recorded for the finished template. An asset named by two fields is listed twice.
        dependencies_.push_back(asset);
        return asset;
    }

private:
    // A path reference waiting for its tree. `assign` holds the address of the field to fill, so
    // the component must stay in place until Resolve runs.
    struct Pending {
        std::string path;
        std::string component;
        std::string fieldPath;
        std::string where;  // object path and component of the field
        Assign assign;
    };
    // One entry per file under construction, the innermost last. `root` stays null until the whole
    // tree of that file is built.
    struct Scope {
        std::string file;  // as errors name it
        GameObject* root = nullptr;
        std::vector<Pending> pending;
    };

    // Puts the innermost file and the object path in front of the message. With no file open, the
    // template's address stands in for the file name.
    [[noreturn]] void Fail(const std::string& objectPath, const std::string& what) const {
        const std::string& file = scopes_.empty() ? address_ : scopes_.back().file;
        throw TemplateError(file + ": " + (objectPath.empty() ? std::string() : objectPath + ": ") + what);
    }

    // Reports the first key not in `known` through `unknown`, which is left untouched when there
    // is none. The caller throws, because this function does not know the object path.
    static void CheckKeys(const Json::Value& node, std::initializer_list<const char*> known, const char* what,
                          std::string& unknown) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) {
                unknown = std::string("unknown ") + what + " key '" + it.key() + "'";
                return;
            }
        }
    }

    // Builds the tree of a file under `parent` (or as `rootOut`), then resolves the file's references.
    GameObject* BuildFile(const std::string& file, GameObject* parent, std::unique_ptr<GameObject>* rootOut,
                          const std::string& parentPath) {
        const std::string name = AssetSystem::RelativeName(file);
        std::string error;
        auto doc = assets_.LoadDocument(file, error);
        // No scope has been pushed for this file yet, so a nested failure is described by the file
        // that asked for it.
        if (!doc) throw TemplateError(error);  // a nested file's user adds where it was used
        documents_.push_back(doc);
        scopes_.push_back({name, nullptr, {}});
        // Pops the scope on exceptions too. BuildNested relies on this: when it catches an error
        // from the inner file, Fail must already see the outer file as the current one.
        struct Pop {
            std::vector<Scope>& scopes;
            ~Pop() { scopes.pop_back(); }
        } pop{scopes_};
        GameObject* go = BuildNode(*doc, parent, rootOut, parentPath);
        // The root must be set before Resolve, which starts its path searches there.
        scopes_.back().root = go;
        Resolve(scopes_.back());
        return go;
    }

    void Resolve(Scope& scope) {
        for (Pending& p : scope.pending) {
            GameObject* target = scope.root;
            // An empty path or "." means the root of the file that holds the reference, not the
            // object that carries it.
            if (!p.path.empty() && p.path != ".") {
                Transform* t = scope.root->transform()->Find(p.path);
                target = t ? t->gameObject() : nullptr;
            }
            if (!target)
                throw TemplateError(scope.file + ": " + p.where + "field '" + p.fieldPath +
                                    "': no object at '" + p.path + "'");
            if (std::string e = p.assign(target, p.component); !e.empty())
                throw TemplateError(scope.file + ": " + p.where + "field '" + p.fieldPath + "': " + e);
        }
        scope.pending.clear();
    }

    // Creates one object and what lies below it. With a parent the object is attached there and
    // `rootOut` is unused; without one, ownership goes to `*rootOut`. The returned pointer does
    // not own the object.
    GameObject* BuildNode(const Json::Value& node, GameObject* parent, std::unique_ptr<GameObject>* rootOut,
                          const std::string& parentPath) {
        if (!node.is_object()) Fail(parentPath, "an object must be written as a JSON object");
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end()) {
            if (!it->is_string()) Fail(parentPath, "\"name\" must be a string");
            name = it->get<std::string>();
        }
        const bool nested = node.contains("template");
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        std::string unknown;
        if (nested)
            CheckKeys(node,
                      {"template", "name", "active", "layer", "tag", "transform", "components", "children"},
                      "object", unknown);
        else
            CheckKeys(node, {"name", "active", "layer", "tag", "transform", "components", "children"},
                      "object", unknown);
        // A nested node without "name" takes its name from the other file, which has not been read
        // yet, so the error names the parent path instead of the placeholder "GameObject".
        if (!unknown.empty()) Fail(nested && !node.contains("name") ? parentPath : path, unknown);
        if (nested) return BuildNested(node, parent, rootOut, parentPath);
        GameObject* go;
        if (parent) {
            go = GameObject::CreateDetached(name, parent);
        } else {
            *rootOut = GameObject::CreateDetached(name);
            go = rootOut->get();
        }
        // The transform comes first because it may be replaced by another type; components are
        // then added to an object that has its final transform.
        ApplyObject(node, go, path);
        AddParts(node, go, path);
        return go;
    }

    // Builds another template in place of this node. References inside that file are resolved
    // before this node's overrides apply; those in the overrides belong to the outer file and
    // search from its root.
    GameObject* BuildNested(const Json::Value& node, GameObject* parent, std::unique_ptr<GameObject>* rootOut,
                            const std::string& parentPath) {
        const Json::Value& a = node["template"];
        if (!a.is_string()) Fail(parentPath, "\"template\" must be an address");
        const std::string address = a.get<std::string>();
        auto file = AssetSystem::MapAddress(address);
        if (!file) Fail(parentPath, "'" + address + "' is not a valid address");
        const std::string name = AssetSystem::RelativeName(*file);
        // The open scopes form the chain of enclosing files. If A uses B and B uses A, A is still
        // open when it is named again, and this stops the recursion. Using one template for two
        // siblings is fine, since its scope is popped in between.
        for (const Scope& s : scopes_)
            if (s.file == name) Fail(parentPath, "template '" + name + "' contains itself");
        GameObject* go = nullptr;
        try {
            go = BuildFile(*file, parent, rootOut, "");  // its errors give paths within its own file
        } catch (const TemplateError& e) {
            // Wraps the inner message, giving for example "Outer.prefab: Panel: Inner.prefab:
            // Body: ...", so the whole chain of files can be read from one line.
            Fail(parentPath, e.what());
        }
        // BuildNode has already checked that "name" is a string. Without it the object keeps the
        // name from its own file.
        if (auto it = node.find("name"); it != node.end()) go->SetName(it->get<std::string>());
        const std::string path = parentPath.empty() ? go->name() : parentPath + "/" + go->name();
        ApplyObject(node, go, path);
        AddParts(node, go, path);
        return go;
    }

    void ApplyObject(const Json::Value& node, GameObject* go, const std::string& path) {
        if (auto it = node.find("active"); it != node.end()) {
            if (!it->is_boolean()) Fail(path, "\"active\" must be true or false");
            go->SetActive(it->get<bool>());
        }
        if (auto it = node.find("layer"); it != node.end()) {
            if (!it->is_number_integer()) Fail(path, "\"layer\" must be a whole number");
            go->SetLayer(it->get<int>());
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (!it->is_string()) Fail(path, "\"tag\" must be a string");
            go->SetTag(it->get<std::string>());
        }
        if (auto it = node.find("transform"); it != node.end()) ApplyTransform(*it, go, path);
    }

    void AddParts(const Json::Value& node, GameObject* go, const std::string& path) {
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) Fail(path, "\"components\" must be a list");
            for (const auto& c : *it) AddComponent(c, go, path);
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) Fail(path, "\"children\" must be a list");
            // Children go after the components and receive no `rootOut`, because they always have
            // a parent. A failure in one child abandons the whole build.
            for (const auto& child : *it) BuildNode(child, go, nullptr, path);
        }
    }

    // Reads two or three numbers, or with `uniform` a single one for all axes. For a scale, 2
    // gives (2, 2, 2) and [2, 3] gives (2, 3, 1); for a position [2, 3] gives (2, 3, 0). The
    // result is meaningful only when `*ok` is true.
    static Vector3 Vec(const Json::Value& j, float zDefault, bool uniform, bool* ok) {
        *ok = true;
        if (uniform && j.is_number()) {
            const float s = j.get<float>();
            return {s, s, s};
        }
        if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
            for (const auto& e : j) *ok = *ok && e.is_number();
            if (!*ok) return {};
            return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : zDefault};
        }
        *ok = false;
        return {};
    }

    void ApplyTransform(const Json::Value& t, GameObject* go, const std::string& path) {
        if (!t.is_object()) Fail(path, "\"transform\" must be an object");
        std::string unknown;
        CheckKeys(t, {"position", "rotation", "scale", "type", "fields"}, "transform", unknown);
        if (!unknown.empty()) Fail(path, unknown);
        const ComponentType* type = nullptr;
        if (auto it = t.find("type"); it != t.end()) {
            if (!it->is_string()) Fail(path, "the transform's \"type\" must be a name");
            type = ComponentRegistry::Find(it->get<std::string>());
            if (!type) Fail(path, "unknown transform type '" + it->get<std::string>() + "'");
            if (!type->isTransform) Fail(path, "'" + type->name + "' is not a transform type");
            // Skipped when the object already has this exact type, as one from a nested template
            // may, so that its transform and the values in it survive.
            if (std::type_index(typeid(*go->transform())) != type->type)
                go->AddComponent(type->create(), 0,
                                 type->cloner);  // replaces the transform, keeping placement
        }
        // Fetched after the possible replacement; a pointer taken earlier could refer to the old
        // transform.
        Transform* tr = go->transform();
        bool ok = true;
        if (auto it = t.find("position"); it != t.end()) {
            const Vector3 p = Vec(*it, 0.0f, false, &ok);
            if (!ok) Fail(path, "the transform's \"position\" must be [x, y] or [x, y, z]");
            tr->SetLocalPosition(p);
        }
        if (auto it = t.find("rotation"); it != t.end()) {
            if (it->is_number()) {
                // A single number turns about z alone: 90 becomes (0, 0, 90).
                tr->SetLocalEulerAngles({0.0f, 0.0f, it->get<float>()});
            } else {
                const Vector3 e = Vec(*it, 0.0f, false, &ok);
                if (!ok) Fail(path, "the transform's \"rotation\" must be a z angle or [x, y, z]");
                tr->SetLocalEulerAngles(e);
            }
        }
        if (auto it = t.find("scale"); it != t.end()) {
            const Vector3 s = Vec(*it, 1.0f, true, &ok);
            if (!ok) Fail(path, "the transform's \"scale\" must be a number, [x, y] or [x, y, z]");
            tr->SetLocalScale(s);
        }
        if (auto it = t.find("fields"); it != t.end()) {
            // Without a "type" key the existing transform may still be a special one, from a
            // nested template, so its description is looked up by runtime type.
            if (!type) type = ComponentRegistry::Find(std::type_index(typeid(*tr)));
            ReadFields(*it, *tr, type, path);
        }
    }

    void AddComponent(const Json::Value& c, GameObject* go, const std::string& path) {
        if (!c.is_object()) Fail(path, "a component must be written as {\"type\": ...}");
        std::string unknown;
        CheckKeys(c, {"type", "enabled", "fields"}, "component", unknown);
        if (!unknown.empty()) Fail(path, unknown);
        auto it = c.find("type");
        if (it == c.end() || !it->is_string()) Fail(path, "a component needs a \"type\" name");
        const std::string typeName = it->get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) Fail(path, "unknown component type '" + typeName + "'");
        // Transforms are handled by ApplyTransform, which replaces the existing one rather than
        // adding a second.
        if (type->isTransform)
            Fail(path, "'" + typeName + "' is a transform: give it as the \"transform\" type");
        auto made = type->create();
        if (auto e = c.find("enabled"); e != c.end()) {
            if (!e->is_boolean())
                Fail(path, "component '" + typeName + "': \"enabled\" must be true or false");
            // Set before the component is added, so it joins the object in its intended state.
            made->SetEnabled(e->get<bool>());
        }
        Component* added = go->AddComponent(std::move(made), type->ticks, type->cloner);
        // Fields are read once the component belongs to the object, because queued references keep
        // addresses inside it until the file is resolved.
        if (auto f = c.find("fields"); f != c.end()) ReadFields(*f, *added, type, path);
    }

    void ReadFields(const Json::Value& fields, Component& component, const ComponentType* type,
                    const std::string& path) {
        const std::string typeName = type ? type->name : detail::ComponentTypeName(typeid(component));
        // Set before reading, since Reference copies it into the references queued during the
        // read.
        where_ = path + ": component '" + typeName + "': ";
        try {
            if (!type || !type->read) {
                // An empty object is accepted for a type without serialized fields; other content
                // is an error, so that data is not dropped without notice.
                if (!fields.is_object() || !fields.empty())
                    throw TemplateError("'" + typeName + "' has no serialized fields");
                return;
            }
            FieldReader reader(fields, *this);
            type->read(component, reader);
            reader.CheckAllUsed();
        } catch (const TemplateError& e) {
            // Adds the component, object path and file, giving for example "Boss.prefab: Boss/Arm:
            // component 'Mover': field 'speed': expected a number".
            Fail(path, "component '" + typeName + "': " + e.what());
        }
    }

    AssetSystem& assets_;
    std::string address_;
    // Changes size while nested files are built, so take scopes_.back() afresh instead of keeping
    // a reference across BuildNode.
    std::vector<Scope> scopes_;
    // Holds the parsed files for the builder's lifetime, as nodes are passed around by reference
    // and not copied.
    std::vector<std::shared_ptr<const Json::Value>> documents_;
    std::vector<std::shared_ptr<const Asset>> dependencies_;
    std::string where_;
};

}  // namespace

// Returns null and fills `error` on failure; on success `error` is left as it was. A partly built
// tree is freed while the exception unwinds, because the root is held by a unique_ptr in Build.
std::shared_ptr<Template> TemplateLoader::Build(AssetSystem& assets, const std::string& address,
                                                const std::string& file, std::string& error) {
    try {
        return Builder(assets, address).Build(file);
    } catch (const TemplateError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        // Errors from the JSON library carry no file name, so the requested file is put in front
        // here.
        error = AssetSystem::RelativeName(file) + ": " + e.what();
    }
    return nullptr;
}

}  // namespace Engine
