/*
 * Builds, combines, applies and inverts affine transforms that act on column vectors. The first
 * three columns hold the rotated and scaled axes and the fourth the translation; the bottom row is
 * taken as 0, 0, 0, 1 and is not read when points or vectors are transformed. InverseAffine undoes
 * what TRS and the product build, using MultiplyVector for its last step.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 e, Vector3 s) {
    const float cx = std::cos(e.x * Mathf::Deg2Rad), sx = std::sin(e.x * Mathf::Deg2Rad);
    const float cy = std::cos(e.y * Mathf::Deg2Rad), sy = std::sin(e.y * Mathf::Deg2Rad);
    const float cz = std::cos(e.z * Mathf::Deg2Rad), sz = std::sin(e.z * Mathf::Deg2Rad);
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4x4 r;
    // rRC is row R, column C, while m is indexed column first, so the indices swap here. Scaling
    // whole columns applies the scale before the rotation. With e = (0, 0, 90) and s.x = 2, the x
    // axis lands on (0, 2, 0).
    r.m[0][0] = r00 * s.x;
    r.m[0][1] = r10 * s.x;
    r.m[0][2] = r20 * s.x;
    r.m[0][3] = 0;
    r.m[1][0] = r01 * s.y;
    r.m[1][1] = r11 * s.y;
    r.m[1][2] = r21 * s.y;
    r.m[1][3] = 0;
    r.m[2][0] = r02 * s.z;
    r.m[2][1] = r12 * s.z;
    r.m[2][2] = r22 * s.z;
    r.m[2][3] = 0;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    r.m[3][3] = 1;
    return r;
}

// The right operand acts first: (A * B) applied to p equals A applied to B applied to p, so a
// parent goes on the left. The separate result keeps the inputs intact while they are still being
// read.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[c][row] =
                m[0][row] * o.m[c][0] + m[1][row] * o.m[c][1] + m[2][row] * o.m[c][2] + m[3][row] * o.m[c][3];
    return r;
}

// Treats p as having w = 1, so the translation is added, and does no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves the translation out, as suits directions and offsets. Scale still applies, so a unit
// vector may not stay one.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // Invert the 3x3 part, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    // Cofactors of the first row, used both for the determinant and for the first column of the
    // inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // The limit is absolute: a uniform scale of 0.00005 has determinant 1.25e-13 and also yields
    // identity.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = A * inv;
    r.m[1][0] = -(b * i - c * h) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = -(a * f - c * d) * inv;
    r.m[0][2] = C * inv;
    r.m[1][2] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    const Vector3 t = Translation();
    // Undoing p' = L * p + t gives a translation of -(inverse L) * t: scale 2 with t.x = 4 gives
    // -2. The 3x3 part of r must be complete before this call.
    const Vector3 it = r.MultiplyVector(t);
    r.m[3][0] = -it.x;
    r.m[3][1] = -it.y;
    r.m[3][2] = -it.z;
    return r;
}

}  // namespace Engine
