/*
 * Fills a component's C++ fields from JSON and, when the component is copied, repoints its
 * references, by passing one of two visitors to the same Fields function. FieldReader looks up a
 * declared name, picks the conversion from the field's type at compile time, and recurses into
 * lists and nested records. References and asset addresses go out through TemplateContext, which
 * may deliver a referenced object after the read has returned, so a field must stay at its address
 * until then. FieldRemapper walks the same declarations on a copy and swaps targets found in a
 * CloneMap. Bad data ends in a TemplateError, never in a skipped value.
 */
#pragma once

// How a component's serialized fields are read from a template and fixed up when it is copied. A type
// declares its fields once, in member order:
//
//   class Mover : public Component {
//   public:
//       float speed = 1.0f;
//       Site site = Site::Bottom;                 // an enum with EnumNames: "Top" or 2
//       Color tint;                               // "#FF8000", [1, 0.5, 0] or {"r": 1, ...}
//       std::vector<Vector3> points;              // [[0, 1], [2, 3, 0]]
//       Ref<Transform> target;                    // "Body/Arm": a path from the template's root
//       Ref<Mover> leader;                        // {"path": "Boss", "component": "Mover"}
//       Ref<GameObject> itemTemplate;             // {"template": "UI_Item/TaskItem.prefab"}
//       AssetRef<TextAsset> table;                // "Configs/Levels.json"
//       template <class V> void Fields(V& v) {
//           v("speed", speed); v("site", site); v("tint", tint); v("points", points);
//           v("target", target); v("leader", leader); v("itemTemplate", itemTemplate); v("table", table);
//       }
//   };
//
// Nested records with Fields or JsonFields (an AnimationCurve) read as JSON objects. Fields behind a getter
// and a setter are declared with v.Property("size", c, &Box::size, &Box::SetSize).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct ComponentType;
class FieldReader;
// Declared ahead of its definition because MayHoldRefs asks whether a type's Fields accepts a
// FieldRemapper.
class FieldRemapper;

// A fault in a template's data; the loader adds the file and object path.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// ComponentType is incomplete in this header, so the templates below go through these functions
// instead of touching its members. The result is null for a name that is not registered.
const ComponentType* FindComponentType(std::string_view name);
std::type_index ComponentTypeIndex(const ComponentType& type);
// The registered name of a component type, or a readable stand-in.
std::string ComponentTypeName(std::type_index type);
}  // namespace detail

// What the field reader needs from the loader building the template.
class TemplateContext {
public:
    virtual ~TemplateContext() = default;
    // Resolves a reference: `written` is a path string or {"path" | "template", "component"}. `assign` gets
    // the object found and the component type named (may be empty), and returns an error text or "". Paths
    // resolve once the whole template is built; templates load at once.
    using Assign = std::function<std::string(GameObject* found, const std::string& componentName)>;
    // The field reader calls this with a string or an object; it handles null itself and rejects
    // other JSON. An implementation may run `assign` after the reader has been destroyed, so the
    // callback must not capture the reader.
    virtual void Reference(const Json::Value& written, const std::string& fieldPath, Assign assign) = 0;
    // Loads an asset a field names; throws TemplateError.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::string& fieldPath) = 0;
};

template <class T>
struct IsRef : std::false_type {};
// Target exists in this specialisation alone, so code must test value in an if constexpr before
// naming it.
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
    using Target = T;
};

// Checks that the call compiles, not what Fields does inside. A record with a field of an
// unsupported type therefore passes here and stops at the static_assert in FieldReader::Read.
template <class T, class V>
concept HasFieldsFor = requires(T& t, V& v) {
    t.Fields(v);
};
template <class T, class V>
concept HasJsonFieldsFor = requires(T& t, V& v) {
    t.JsonFields(v);
};

// Whether a value of this type may hold references that a copy must point at its own objects.
template <class T>
constexpr bool MayHoldRefs() {
    if constexpr (IsRef<T>::value) {
        return true;
    } else if constexpr (Json::IsVector<T>::value) {
        // Lists are judged by their element type, at any depth: a vector of vectors of Ref gives
        // true, a vector of float gives false.
        return MayHoldRefs<typename T::value_type>();
    } else {
        // A record counts as soon as it declares fields, even if none of them is a reference. The
        // answer errs towards true, which costs a needless walk but never misses a reference.
        return HasFieldsFor<T, FieldRemapper> || HasJsonFieldsFor<T, FieldRemapper>;
    }
}

// Sets a reference field to the object found (or its component of the field's type).
template <class T>
std::string AssignRef(GameObject* go, const std::string& componentName,
                      const std::function<void(Ref<T>)>& set) {
    // Errors come back as text instead of being thrown, because the caller knows the field, object
    // and file to put in front of them.
    if constexpr (std::is_same_v<T, GameObject>) {
        if (!componentName.empty()) return "a game object reference names no component";
        set(Ref<T>(go));
        return {};
    } else {
        T* found = nullptr;
        if (!componentName.empty()) {
            const ComponentType* type = detail::FindComponentType(componentName);
            if (!type) return "unknown component type '" + componentName + "'";
            // Compares exact runtime types, so an object carrying a class derived from the named
            // one does not match. With several components of the same type, the first in the
            // object's list is taken.
            const std::type_index wanted = detail::ComponentTypeIndex(*type);
            for (const auto& c : go->components())
                if (std::type_index(typeid(*c)) == wanted) {
                    // The named type may exist on the object and still not suit the field: a
                    // Ref<Transform> written with component "Mover" ends in this error, not in a
                    // null reference.
                    found = dynamic_cast<T*>(c.get());
                    if (!found)
                        return "'" + componentName + "' does not fit a field of " +
                               detail::ComponentTypeName(typeid(T));
                    break;
                }
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            // A field of a Transform type takes the object's own transform. If the field wants a
            // subclass and the object has another kind, the cast gives null and the "has no" error
            // below follows.
            found = dynamic_cast<T*>(go->transform());
        } else {
            found = go->GetComponent<T>();
        }
        if (!found)
            return "'" + go->name() + "' has no " +
                   (componentName.empty() ? detail::ComponentTypeName(typeid(T)) : componentName);
        set(Ref<T>(found));
        return {};
    }
}

// Reads a component's fields from the JSON object of its "fields".
class FieldReader {
public:
    // Keeps a reference to `fields`, so the JSON must outlive the reader. `prefix` is the path of
    // the enclosing record and is empty for a component's top level.
    FieldReader(const Json::Value& fields, TemplateContext& context, std::string prefix = {})
        : fields_(fields), context_(context), prefix_(std::move(prefix)) {
        // Read tests nested records before it makes a reader for them, so that their error can
        // name the field; this test covers the top-level value.
        if (!fields_.is_object()) throw TemplateError(Where("") + "expected an object of fields");
    }

    // Reads one declared field. A name absent from the JSON is no error: the field keeps the value
    // it was constructed with.
    template <class F>
    void operator()(const char* name, F& field) {
        visited_.emplace_back(name);
        auto it = fields_.find(name);
        if (it == fields_.end()) return;
        const std::string path = Path(name);
        if constexpr (IsRef<F>::value) {
            // The lambda holds the field's address and may run after this call, so the component
            // must not be moved or destroyed before its references are resolved.
            ReadRef<typename IsRef<F>::Target>(*it, path,
                                               [&field](Ref<typename IsRef<F>::Target> r) { field = r; });
        } else {
            Read(*it, field, path);
        }
    }

    // Reads a field reached through a getter and a setter. The setter runs once with the finished
    // value, and not at all when the JSON lacks the name.
    template <class T, class G, class S>
    void Property(const char* name, T& obj, G getter, S setter) {
        using P = std::decay_t<std::invoke_result_t<G, T&>>;
        visited_.emplace_back(name);
        auto it = fields_.find(name);
        if (it == fields_.end()) return;
        const std::string path = Path(name);
        if constexpr (IsRef<P>::value) {
            // The object is captured by reference but the setter by value, since this function's
            // parameters are gone when a path is resolved later.
            ReadRef<typename IsRef<P>::Target>(*it, path,
                                               [&obj, setter](P r) { std::invoke(setter, obj, r); });
        } else {
            // Elements of such a list would be filled in later, through addresses inside the local
            // `value`, which is destroyed when this function returns.
            static_assert(!MayHoldRefs<P>() || !Json::IsVector<P>::value,
                          "a list of references must be a plain field, not a property");
            // Starts from the current value, so a nested record written with some of its keys
            // keeps its other members as they were.
            P value = std::invoke(getter, obj);
            Read(*it, value, path);
            std::invoke(setter, obj, std::move(value));
        }
    }

    // Fails on a field the type does not declare (a misspelt name would otherwise be dropped quietly).
    void CheckAllUsed() const {
        // Call this after the type's Fields function has run, because that run fills visited_;
        // called earlier, it would reject any key present.
        for (auto it = fields_.begin(); it != fields_.end(); ++it) {
            bool known = false;
            for (const auto& v : visited_) known = known || v == it.key();
            if (!known) throw TemplateError("unknown field '" + Path(it.key()) + "'");
        }
    }

private:
    // Joins names with dots for error messages: prefix "curve" and name "keys" give "curve.keys".
    // List elements add an index, as in "points[1]".
    std::string Path(const std::string& name) const { return prefix_.empty() ? name : prefix_ + "." + name; }
    static std::string Where(const std::string& path) {
        return path.empty() ? std::string() : "field '" + path + "': ";
    }
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw TemplateError(Where(path) + what);
    }

    static float Number(const Json::Value& j, const std::string& path) {
        if (!j.is_number()) Fail(path, "expected a number");
        return j.get<float>();
    }

    // Serves both vector sizes: `dims` is 2 or 3 and limits what may be written, while `zDefault`
    // fills a z that is left out. Omitted x or y in the object form become 0; the field's earlier
    // value is not kept.
    static Vector3 ReadVector(const Json::Value& j, const std::string& path, int dims, float zDefault) {
        Vector3 v{0.0f, 0.0f, zDefault};
        if (j.is_array()) {
            // With dims 3, [0, 1] gives (0, 1, zDefault) and [2, 3, 0] is taken whole. With dims
            // 2, a third number is an error, just as the "z" member is below.
            if (j.size() < 2 || j.size() > static_cast<size_t>(dims))
                Fail(path, "expected " + std::string(dims == 2 ? "[x, y]" : "[x, y] or [x, y, z]"));
            v.x = Number(j[0], path);
            v.y = Number(j[1], path);
            if (j.size() > 2) v.z = Number(j[2], path);
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& k = it.key();
                if (k == "x")
                    v.x = Number(*it, path + ".x");
                else if (k == "y")
                    v.y = Number(*it, path + ".y");
                else if (k == "z" && dims == 3)
                    v.z = Number(*it, path + ".z");
                else
                    Fail(path, "unexpected member '" + k + "'");
            }
        } else {
            Fail(path, "expected a vector");
        }
        return v;
    }

    static Color ReadColor(const Json::Value& j, const std::string& path) {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            const bool hash = !s.empty() && s[0] == '#';
            // The digits without the '#'. Six or eight hex digits are required, so the conversion
            // below cannot throw and its result fits in 32 bits.
            const std::string hex = hash ? s.substr(1) : s;
            if (!hash || (hex.size() != 6 && hex.size() != 8) ||
                hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                Fail(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + s + "\"");
            // For "#FF8000" the value is 0xFF8000, and six digits select FromRGB; "#FF800080" has
            // eight and goes to FromRGBA.
            const uint32_t v = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
            return hex.size() == 6 ? Color::FromRGB(v) : Color::FromRGBA(v);
        }
        if (j.is_array()) {
            if (j.size() < 3 || j.size() > 4) Fail(path, "expected [r, g, b] or [r, g, b, a]");
            // Numbers are taken as written, without scaling or clamping, and a missing alpha
            // becomes 1.
            return {Number(j[0], path), Number(j[1], path), Number(j[2], path),
                    j.size() > 3 ? Number(j[3], path) : 1.0f};
        }
        if (j.is_object()) {
            // Members left out of the object form keep the defaults of a new Color, not the colour
            // the field held before.
            Color c;
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& k = it.key();
                if (k == "r")
                    c.r = Number(*it, path + ".r");
                else if (k == "g")
                    c.g = Number(*it, path + ".g");
                else if (k == "b")
                    c.b = Number(*it, path + ".b");
                else if (k == "a")
                    c.a = Number(*it, path + ".a");
                else
                    Fail(path, "unexpected member '" + k + "'");
            }
            return c;
        }
        Fail(path, "expected a colour");
    }

    // Accepts a name from the enum's EnumNames or a whole number. An enum without EnumNames gets
    // no check on the number, as there is no list to hold it against.
    template <class E>
    static void ReadEnum(const Json::Value& j, E& out, const std::string& path) {
        if (j.is_string()) {
            const std::string name = j.get<std::string>();
            if (EnumFromName(name.c_str(), out)) return;
            // Collects the accepted names for the message, such as "Top, Bottom". It stays empty
            // for an enum without EnumNames, which selects the "takes numbers" wording.
            std::string known;
            if constexpr (HasEnumNames<E>::value)
                for (const auto& n : EnumNames(E{}))
                    known += (known.empty() ? "" : ", ") + std::string(n.name);
            Fail(path, "unknown value '" + name + "'" +
                           (known.empty() ? " (this field takes numbers)" : " (one of " + known + ")"));
        }
        if (!j.is_number_integer()) Fail(path, "expected a name or a number");
        // The number is stored first, because EnumToName works on the enum value. A number without
        // a name then throws.
        out = static_cast<E>(j.get<std::underlying_type_t<E>>());
        if constexpr (HasEnumNames<E>::value)
            if (!EnumToName(out)) Fail(path, "no value " + std::to_string(j.get<long long>()));
    }

    // Null clears the reference at once. For other input, only the outer shape is checked here;
    // the context checks the members and decides when the callback runs.
    template <class T>
    void ReadRef(const Json::Value& j, const std::string& path, std::function<void(Ref<T>)> set) {
        if (j.is_null()) {
            set(Ref<T>());
            return;
        }
        if (!j.is_string() && !j.is_object()) Fail(path, "expected a path or {\"path\"|\"template\": ...}");
        context_.Reference(j, path, [set = std::move(set)](GameObject* go, const std::string& component) {
            return AssignRef<T>(go, component, set);
        });
    }

    template <class F>
    void Read(const Json::Value& j, F& out, const std::string& path) {
        // The first matching branch wins, so the order matters: bool is also an integral type and
        // would otherwise be read as a number.
        if constexpr (std::is_same_v<F, bool>) {
            if (!j.is_boolean()) Fail(path, "expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<F>) {
            ReadEnum(j, out, path);
        } else if constexpr (std::is_integral_v<F>) {
            // Accepts a whole number written with a decimal point: 3.0 is read as 3. For 2.5 the
            // round trip through long long gives 2, which differs, so it falls through to the
            // error below.
            if (j.is_number_float() &&
                j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
                out = static_cast<F>(j.get<double>());
            } else {
                if (!j.is_number_integer()) Fail(path, "expected a whole number");
                out = j.get<F>();
            }
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!j.is_number()) Fail(path, "expected a number");
            out = j.get<F>();
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!j.is_string()) Fail(path, "expected a string");
            out = j.get<std::string>();
        } else if constexpr (std::is_same_v<F, Vector2>) {
            const Vector3 v = ReadVector(j, path, 2, 0.0f);
            out = {v.x, v.y};
        } else if constexpr (std::is_same_v<F, Vector3>) {
            out = ReadVector(j, path, 3, 0.0f);
        } else if constexpr (std::is_same_v<F, Color>) {
            out = ReadColor(j, path);
        } else if constexpr (IsRef<F>::value) {
            ReadRef<typename IsRef<F>::Target>(j, path, [&out](F r) { out = r; });
        } else if constexpr (IsAssetRef<F>::value) {
            using T = typename IsAssetRef<F>::Target;
            if (j.is_null()) {
                out = F();
                return;
            }
            if (!j.is_string()) Fail(path, "expected an asset address");
            const std::string address = j.get<std::string>();
            // LoadAsset reports failure by throwing, so `asset` can be used below without a null
            // test, even when the cast to the wanted type fails.
            auto asset = context_.LoadAsset(address, path);
            auto typed = AssetAs<T>(asset);
            if (!typed)
                Fail(path, "'" + address + "' is a " + asset->typeName() + ", not a " + AssetTypeName<T>());
            out = F(address, std::move(typed));
        } else if constexpr (Json::IsVector<F>::value) {
            if (!j.is_array()) Fail(path, "expected a list");
            // Clearing first gives resize new elements throughout; otherwise records would inherit
            // members from the default list the component was constructed with.
            out.clear();
            out.resize(j.size());  // sized once: deferred references point into it
            for (size_t i = 0; i < j.size(); ++i) {
                const std::string at = path + "[" + std::to_string(i) + "]";
                // A vector<bool> hands out proxy objects that cannot bind to a bool reference, so
                // the element goes through a local.
                if constexpr (std::is_same_v<typename F::value_type, bool>) {
                    bool b = false;
                    Read(j[i], b, at);
                    out[i] = b;
                } else {
                    Read(j[i], out[i], at);
                }
            }
        } else if constexpr (std::is_same_v<F, Json::Value>) {
            out = j;
        } else if constexpr (HasFieldsFor<F, FieldReader> || HasJsonFieldsFor<F, FieldReader>) {
            if (!j.is_object()) Fail(path, "expected an object");
            // The nested reader carries the full path as its prefix, so errors inside the record
            // name the whole route to the field.
            FieldReader nested(j, context_, path);
            if constexpr (HasFieldsFor<F, FieldReader>)
                out.Fields(nested);
            else
                out.JsonFields(nested);
            // The outer reader sees the record as a single key, so its members need a check of
            // their own.
            nested.CheckAllUsed();
        } else if constexpr (Json::HasCustomRead<F>::value) {
            try {
                Json::Read(j, out, path);
            } catch (const Json::Error& e) {
                // Changed to TemplateError because that is the type the loader catches to add the
                // component, object and file.
                throw TemplateError(std::string("field ") + e.what());
            }
        } else {
            // The condition depends on F, so it fires when this branch is instantiated for a type,
            // not when the header is parsed.
            static_assert(sizeof(F) == 0, "this field type cannot be read from a template");
        }
    }

    const Json::Value& fields_;
    TemplateContext& context_;
    std::string prefix_;
    std::vector<std::string> visited_;
};

// Points the references of a copied component at the copies of their targets; references to objects
// outside the copied tree (other templates, scene objects) stay as they are.
class FieldRemapper {
public:
    explicit FieldRemapper(const CloneMap& copies) : copies_(copies) {}

    // Has the same call shape as FieldReader, which lets one Fields function serve both. The name
    // plays no part in remapping.
    template <class F>
    void operator()(const char* /*name*/, F& field) {
        Remap(field);
    }

    template <class T, class G, class S>
    void Property(const char* /*name*/, T& obj, G getter, S setter) {
        using P = std::decay_t<std::invoke_result_t<G, T&>>;
        // Properties that cannot hold references are skipped, so copying does not call their
        // setters. For the others the setter runs even if nothing was repointed.
        if constexpr (MayHoldRefs<P>()) {
            P value = std::invoke(getter, obj);
            Remap(value);
            std::invoke(setter, obj, std::move(value));
        }
    }

private:
    template <class F>
    void Remap(F& field) {
        if constexpr (IsRef<F>::value) {
            using T = typename IsRef<F>::Target;
            // Find returns a plain Object, so the copy is cast back to the field's own type.
            if (Object* copy = copies_.Find(field.Get())) field = F(dynamic_cast<T*>(copy));
        } else if constexpr (Json::IsVector<F>::value) {
            // Decided at compile time, so a long list of plain numbers costs nothing here.
            if constexpr (MayHoldRefs<typename F::value_type>())
                for (auto& e : field) Remap(e);
        } else if constexpr (HasFieldsFor<F, FieldRemapper>) {
            field.Fields(*this);
        } else if constexpr (HasJsonFieldsFor<F, FieldRemapper>) {
            field.JsonFields(*this);
        }
    }

    const CloneMap& copies_;
};

}  // namespace Engine
