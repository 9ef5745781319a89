#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Camera;
class SpriteRenderer;
class TextMesh;

// A small scene of the placeholder art that exercises the renderer: a forest and a yard sorted top-down,
// an actor made of parts in a sorting group, a mirrored vehicle, a half-transparent sprite, and a panel
// of labels in Latin, Cyrillic, Arabic, Devanagari, Thai and CJK, seen by a moved and zoomed camera.
// The desktop program shows it until the game's own scenes take over; the tests probe its pixels.
struct RenderShowcase {
    Ref<Camera> camera;
    Ref<SpriteRenderer> under, over;    // squares overlapping; `over` sorts above `under`
    Ref<SpriteRenderer> flipped;        // the "halves" sprite mirrored: its gold half on the left
    Ref<SpriteRenderer> faded;          // white at half alpha over a black square
    Ref<SpriteRenderer> centre;         // placed at the camera's centre
    std::vector<Ref<TextMesh>> labels;  // Latin, Cyrillic, Arabic, Devanagari, Thai, CJK
    // Arabic with digits: the first word red, then "2" green and "5" blue.
    Ref<TextMesh> arabicDigits;

    // Builds the scene in the active scene of the current runtime.
    static RenderShowcase Build();
};

}  // namespace Engine
