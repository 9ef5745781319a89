// The world-drawing components, as templates name them: SpriteRenderer, SortingGroup and Camera.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TemplateFieldTypes.h"

namespace Engine {

namespace {

// The atlases templates name stay loaded with the runtime. A sprite keeps only its texture, so without
// this every sprite a template names would decode its atlas again.
struct TemplateAtlases : RuntimeService {
    // Keyed by the path as the template spells it; the shared pointers keep each atlas alive as
    // long as this service.
    std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> kept;
};

// Returns the kept atlas or loads it. Without a runtime there is nowhere to keep it, so each call
// loads again. A failed load is not remembered, and the next request tries once more.
std::shared_ptr<SpriteAtlas> LoadKept(const std::string& path) {
    TemplateAtlases* cache = Runtime::Exists() ? &Runtime::Current().Service<TemplateAtlases>() : nullptr;
    if (cache)
        if (auto it = cache->kept.find(path); it != cache->kept.end()) return it->second;
    auto atlas = SpriteAtlas::Load(path);
    if (cache && atlas) cache->kept.emplace(path, atlas);
    return atlas;
}

}  // namespace

// Reads a template's sprite reference. Null clears the sprite; anything else must be a string
// naming an atlas and a sprite in it, and a failure at any step throws with the part that was not
// found.
void JsonRead(const Json::Value& j, std::shared_ptr<Sprite>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) throw Json::Error("expected \"atlas path:sprite name\"");
    const std::string s = j.get<std::string>();
    // Splitting at the last colon lets the path contain colons itself: "a:b:star" means sprite
    // "star" in atlas "a:b".
    const size_t colon = s.rfind(':');
    // Refuses a string with no colon, or with nothing before or after it.
    if (colon == std::string::npos || colon == 0 || colon + 1 == s.size())
        throw Json::Error("expected \"atlas path:sprite name\", got '" + s + "'");
    auto atlas = LoadKept(s.substr(0, colon));
    if (!atlas) throw Json::Error("no sprite atlas '" + s.substr(0, colon) + "'");
    out = atlas->GetSprite(s.substr(colon + 1));
    if (!out)
        throw Json::Error("atlas '" + s.substr(0, colon) + "' has no sprite '" + s.substr(colon + 1) + "'");
}

namespace {

// "material": {"_FillAmount": 1, "_Frac": 0.5}: a material of the renderer's own with these floats,
// shared by the template's copies until one asks for its own.
Json::Value NoFloats(SpriteRenderer&) {
    // The getter that pairs with SetMaterialFloats; it gives an empty object whatever floats the
    // material holds.
    return Json::Value::object();
}
void SetMaterialFloats(SpriteRenderer& r, const Json::Value& floats) {
    if (!floats.is_object()) throw TemplateError("expected an object of material floats");
    // Works on a copy, so other renderers sharing the old material are unaffected and floats the
    // template leaves out keep their values. The renderer must already have a shared material, as
    // it is dereferenced here.
    auto material = std::make_shared<Material>(*r.sharedMaterial());
    for (auto it = floats.begin(); it != floats.end(); ++it) {
        if (!it->is_number()) throw TemplateError("material float '" + it.key() + "' is not a number");
        material->SetFloat(it.key(), it->get<float>());
    }
    // Installed only after every float was accepted; a bad value throws earlier and leaves the
    // renderer's material as it was.
    r.SetSharedMaterial(std::move(material));
}

void RegisterTypes() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](auto& v, SpriteRenderer& c) {
        SortingFields(v, c);
        v.Property("sprite", c, &SpriteRenderer::sprite, &SpriteRenderer::SetSprite);
        v.Property("color", c, &SpriteRenderer::color, &SpriteRenderer::SetColor);
        v.Property("flipX", c, &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX);
        v.Property("flipY", c, &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY);
        v.Property("drawMode", c, &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode);
        v.Property("size", c, &SpriteRenderer::size, &SpriteRenderer::SetSize);
        v.Property("material", c, &NoFloats, &SetMaterialFloats);
    });
    ComponentRegistry::Register<SortingGroup>("SortingGroup",
                                              [](auto& v, SortingGroup& c) { SortingFields(v, c); });
    ComponentRegistry::Register<Camera>("Camera", [](auto& v, Camera& c) {
        // Fields are tied to the setters, so their limits hold for template values too: an
        // orthographicSize of 0 becomes 0.0001.
        v.Property("orthographicSize", c, &Camera::orthographicSize, &Camera::SetOrthographicSize);
        v.Property("backgroundColor", c, &Camera::backgroundColor, &Camera::SetBackgroundColor);
        v.Property("clearFlags", c, &Camera::clearFlags, &Camera::SetClearFlags);
        v.Property("depth", c, &Camera::depth, &Camera::SetDepth);
        v.Property("cullingMask", c, &Camera::cullingMask, &Camera::SetCullingMask);
    });
}

// Its constructor hands RegisterTypes to the registry during static initialisation; nothing else
// here refers to that function.
const ComponentRegistry::Module kTypes("render", &RegisterTypes);

}  // namespace

}  // namespace Engine
