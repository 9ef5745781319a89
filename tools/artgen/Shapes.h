#pragma once

#include <string>

#include "tools/artgen/Canvas.h"

namespace ArtGen {

// One colour family: every sprite of a kind of thing is drawn from these four.
struct Palette {
    Color fill, shade, outline, accent;
};

// Draws a named shape filling the canvas. Returns false for an unknown shape name.
bool DrawShape(Canvas& canvas, const std::string& shape, const Palette& palette);
// Names of every shape, for error messages.
const char* ShapeNames();

}  // namespace ArtGen
