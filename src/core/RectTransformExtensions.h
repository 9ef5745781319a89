#pragma once

namespace Engine::UI {
class RectTransform;
}

struct RectTransformExtensions {
    // True when the two rectangles overlap in world space; touching along an edge does not count.
    static bool IsContact(const Engine::UI::RectTransform* rect1, const Engine::UI::RectTransform* rect2);
};
