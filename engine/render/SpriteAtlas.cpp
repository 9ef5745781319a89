/*
 * Loads a JSON frame table with its PNG and turns each valid frame into a sprite that shares one
 * texture. Load resolves a resource path, consults a cache of weak references and hands the work
 * to LoadFile, logging whatever error text comes back. A bad table or image fails the whole load,
 * while a bad frame is logged and skipped, so an atlas may hold fewer sprites than its table
 * lists. GetSprite looks names up through the index built during loading.
 */
#include "engine/render/SpriteAtlas.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/json/Json.h"

namespace Engine {

namespace {

struct AtlasFrameRecord {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    // Kept as lists so that LoadFile can tell an omitted value (empty) from one with the wrong
    // number of entries.
    std::vector<float> pivot;
    std::vector<float> border;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("x", x);
        v("y", y);
        v("w", w);
        v("h", h);
        v("pivot", pivot);
        v("border", border);
    }
};

struct AtlasRecord {
    std::string image;
    float pixelsPerUnit = 100.0f;
    std::vector<AtlasFrameRecord> frames;
    template <class V>
    void JsonFields(V& v) {
        v("image", image);
        v("pixelsPerUnit", pixelsPerUnit);
        v("frames", frames);
    }
};

// Weak references let an atlas be freed once its last user drops it; the cache alone doesn't keep
// it alive.
std::unordered_map<std::string, std::weak_ptr<SpriteAtlas>>& LoadedAtlases() {
    static std::unordered_map<std::string, std::weak_ptr<SpriteAtlas>> loaded;
    return loaded;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& resourcePath) {
    auto& loaded = LoadedAtlases();
    if (auto it = loaded.find(resourcePath); it != loaded.end()) {
        // An expired entry falls through to a fresh load, which overwrites it below.
        if (auto atlas = it->second.lock()) return atlas;
    }
    const auto file = Resources::Resolve(resourcePath);
    if (!file) {
        Log::Error("Sprite atlas not found: " + resourcePath);
        return nullptr;
    }
    std::string error;
    auto atlas = LoadFile(*file, error);
    if (!atlas) {
        Log::Error("Sprite atlas " + resourcePath + " cannot be loaded: " + error);
        return nullptr;
    }
    // Reached only on success, so a failed path is tried again at the next call.
    loaded[resourcePath] = atlas;
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& file, std::string& error) {
    namespace fs = std::filesystem;
    const auto text = FileSystem::ReadAllText(file);
    if (!text) {
        error = "cannot open " + file;
        return nullptr;
    }
    AtlasRecord record;
    if (!Json::FromText(*text, record, error)) {
        error = file + ": " + error;
        return nullptr;
    }
    if (record.image.empty() || record.image.find("..") != std::string::npos) {
        error = file + ": the atlas names no image";
        return nullptr;
    }
    Image image;
    // The image name is taken relative to the table's own folder, not the working directory.
    const std::string imagePath = (fs::path(file).parent_path() / record.image).string();
    if (!Image::LoadPng(imagePath, image, error)) return nullptr;

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = fs::path(file).stem().string();
    atlas->texture_ = Texture::FromImage(std::move(image), atlas->name_);
    const int tw = atlas->texture_->width(), th = atlas->texture_->height();
    for (size_t i = 0; i < record.frames.size(); ++i) {
        const AtlasFrameRecord& f = record.frames[i];
        const std::string where = file + ": frame " + std::to_string(i) + " '" + f.name + "'";
        if (f.name.empty()) {
            Log::Error(where + " has no name");
            continue;
        }
        // Edges may touch the image border: in a 256-wide image, x 192 with w 64 passes and x 193
        // is refused.
        if (f.w <= 0 || f.h <= 0 || f.x < 0 || f.y < 0 || f.x + f.w > tw || f.y + f.h > th) {
            Log::Error(where + " lies outside the " + std::to_string(tw) + "x" + std::to_string(th) +
                       " image");
            continue;
        }
        if ((!f.pivot.empty() && f.pivot.size() != 2) || (!f.border.empty() && f.border.size() != 4)) {
            Log::Error(where + " needs a pivot of 2 numbers and a border of 4");
            continue;
        }
        if (atlas->byName_.count(f.name)) {
            Log::Error(where + " repeats a name; the first one is kept");
            continue;
        }
        const Vector2 pivot = f.pivot.empty() ? Vector2{0.5f, 0.5f} : Vector2{f.pivot[0], f.pivot[1]};
        SpriteBorder border;
        if (!f.border.empty()) border = {f.border[0], f.border[1], f.border[2], f.border[3]};
        // The index is taken before the push, so it is the slot the sprite is about to fill.
        // Skipped frames use no slot: if frame 1 is refused, frame 2 gets index 1.
        atlas->byName_.emplace(f.name, atlas->sprites_.size());
        atlas->sprites_.push_back(
            std::make_shared<Sprite>(f.name, atlas->texture_,
                                     Rect{static_cast<float>(f.x), static_cast<float>(f.y),
                                          static_cast<float>(f.w), static_cast<float>(f.h)},
                                     pivot, border, record.pixelsPerUnit));
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

}  // namespace Engine
