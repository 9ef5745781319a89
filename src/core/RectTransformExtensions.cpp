/*
 * Tests two UI rectangles for overlap through upright boxes drawn around their world corners, so a
 * rotated rectangle counts with its whole enclosing box.
 */
#include "core/RectTransformExtensions.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace {

struct Bounds {
    float minX, minY, maxX, maxY;
};

Bounds WorldBounds(const Engine::UI::RectTransform* rt) {
    const auto corners = rt->GetWorldCorners();
    // Starts from a real corner, not from zero, which would stretch a box lying away from the
    // origin.
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.minX = std::min(b.minX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxX = std::max(b.maxX, c.x);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

}  // namespace

bool RectTransformExtensions::IsContact(const Engine::UI::RectTransform* rect1,
                                        const Engine::UI::RectTransform* rect2) {
    if (!rect1 || !rect2) return false;
    const Bounds a = WorldBounds(rect1), b = WorldBounds(rect2);
    // Strict comparisons: boxes spanning x 0 to 10 and 10 to 20 compare 10 > 10, so they do not
    // touch.
    return a.maxX > b.minX && a.maxY > b.minY && a.minX < b.maxX && a.minY < b.maxY;
}
