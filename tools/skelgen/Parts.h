#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace SkelGen {

// One drawn part of the skeletons' sprite sheet. The pivot is normalised with (0, 0) at the bottom left.
struct Part {
    std::string name;
    Engine::Image image;
    float pivotX = 0.5f, pivotY = 0.5f;
};

// Colours of an outfit, by name ("blue", "black", ...).
struct Outfit {
    std::string name;
    uint32_t shirt = 0, hat = 0;  // 0xRRGGBB
};
const std::vector<Outfit>& Outfits();
const Outfit* FindOutfit(const std::string& name);

// Draws every part the rigs use; the rigs name them by these names.
std::vector<Part> DrawParts();

// Pixels per world unit of every part.
constexpr float kPixelsPerUnit = 100.0f;

}  // namespace SkelGen
