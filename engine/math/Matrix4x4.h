#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// Column-major affine 4x4 matrix: m[col][row].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation (Euler degrees, applied z, then x, then y) * scale.
    static Matrix4x4 TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Inverse of an affine matrix; identity when singular.
    Matrix4x4 InverseAffine() const;
    Vector3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace Engine
