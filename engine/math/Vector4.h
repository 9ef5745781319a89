#pragma once

namespace Engine {

// Four floats; used for rectangles given as (xMin, yMin, xMax, yMax) and for paddings.
struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace Engine
