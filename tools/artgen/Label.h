#pragma once

#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

namespace ArtGen {

// Writes a short label across the middle of the sprite, white with a dark outline, sized to fit.
void DrawLabel(Canvas& canvas, const std::string& text, const Palette& palette);

}  // namespace ArtGen
