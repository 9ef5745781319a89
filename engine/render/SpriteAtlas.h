#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// A texture with named sprites, stored as a PNG beside a JSON table:
//
//   { "image": "Machines.png", "pixelsPerUnit": 100,
//     "frames": [ { "name": "bu_bpj_lv1_ui", "x": 0, "y": 0, "w": 128, "h": 96,
//                   "pivot": [0.5, 0.5], "border": [0, 0, 0, 0] } ] }
//
// Frame rectangles are in pixels from the image's top left; pivot and border as in Sprite
// (border: left, bottom, right, top).
class SpriteAtlas {
public:
    // Loads a built-in atlas by resource path ("Atlas/Machines"). Atlases stay shared while anyone holds
    // them, so loading the same path twice gives the same atlas. None (with a logged error) when the
    // resource is missing or damaged.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& resourcePath);
    // Loads the JSON table at `file`; the image is found relative to it.
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::string& file, std::string& error);

    const std::string& name() const { return name_; }
    // The sprite of that name, or none.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    size_t spriteCount() const { return sprites_.size(); }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace Engine
