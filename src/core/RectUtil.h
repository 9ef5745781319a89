#pragma once

#include "core/Size.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

// Size and layout queries on UI objects. An object without a rect transform answers zeros (logged).
struct RectUtil {
    // Width and height of the object's rectangle.
    static Size GetRectSize(const Engine::GameObject* go);
    // The x of the object's local scale.
    static float GetScale(const Engine::GameObject* go);
    // Lays the object out now, then gives its fitted size along both axes.
    static Engine::Vector2 GetPreferredSize(Engine::GameObject* go);
    // The size the object's content size fitter asks for along an axis (0 horizontal, 1 vertical): the
    // layout minimum under a minimum-size fit, otherwise the layout preferred size.
    static float HandleSelfFittingAlongAxis(int axis, const Engine::GameObject* go);
};
