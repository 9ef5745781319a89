/*
 * Builds the mesh of a mask with a hole, or of the hole's shape alone, and decides which touches
 * the mask takes. Each rebuild enters at OnPopulateMesh, which takes a MeshFrame snapshot from
 * Frame and hands it to the circle or the rectangle builder, as HollowCircle says. The SetTarget
 * overloads write the fields those builders read; the animated ones do it through tweens that
 * rebuild the mesh at each step. Touch filtering reads only targetRect, so the drawn hole and the
 * touchable area are set independently and may differ.
 */
#include "tutorial/HollowOutImage.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace Brenlow::UI {

using Engine::Vector2;
using Engine::UI::RectTransform;

// What both shapes read of the mask: its rectangle, the sprite's outer texture rectangle and the colour.
struct HollowOutImage::MeshFrame {
    // Stays at zero size when the transform is not a RectTransform, and OnPopulateMesh then draws
    // nothing.
    float w = 0, h = 0, px = 0.5f, py = 0.5f;
    float uMin = 0, vMin = 0, uMax = 0, vMax = 0;
    Engine::Color color;
    Vector2 topLeft, topRight, bottomRight, bottomLeft;

    // Takes a point in local space, where the pivot is at zero, and maps it linearly to the
    // texture. With a centred pivot, x = -w/2 gives uMin and x = w/2 gives uMax. It divides by w
    // and h, so both must be non-zero.
    void Add(Engine::UI::VertexHelper& vh, Vector2 p) const {
        const float u = (uMin + uMax) / 2 + p.x * (uMax - uMin) / w;
        const float v = (vMin + vMax) / 2 + p.y * (vMax - vMin) / h;
        vh.AddVert({p.x, p.y, 0.0f}, color, {u, v});
    }
    // The order matters: called first on a cleared helper, this gives the corners indices 0 to 3,
    // clockwise from the top left, and both builders write those numbers into their triangles.
    void AddCorners(Engine::UI::VertexHelper& vh) const {
        Add(vh, topLeft);
        Add(vh, topRight);
        Add(vh, bottomRight);
        Add(vh, bottomLeft);
    }
};

namespace {

// The toolkit stores vertex colours in 8 bits a channel.
float To8Bit(float channel) {
    // Clamps before rounding, so out-of-range channels end at 0 or 1. For example, 0.5 becomes
    // 127.5, rounds to 128 and comes back as about 0.502.
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return std::round(clamped * 255.0f) / 255.0f;
}

}  // namespace

HollowOutImage::MeshFrame HollowOutImage::Frame() const {
    MeshFrame f;
    if (const auto* rt = dynamic_cast<const RectTransform*>(transform())) {
        f.w = rt->rect().width;
        f.h = rt->rect().height;
        f.px = rt->pivot().x;
        f.py = rt->pivot().y;
    }
    // Without a sprite the texture rectangle stays all zero, so every vertex gets the coordinate
    // (0, 0).
    if (const Engine::Sprite* s = overrideSprite().get()) {
        const Engine::Vector4 uv = Engine::UI::DataUtility::GetOuterUV(s);
        f.uMin = uv.x;
        f.vMin = uv.y;
        f.uMax = uv.z;
        f.vMax = uv.w;
    }
    const Engine::Color c = color();
    f.color = Engine::Color(To8Bit(c.r), To8Bit(c.g), To8Bit(c.b), To8Bit(c.a));
    f.topLeft = {-f.w * f.px, f.h * (1 - f.py)};
    f.topRight = {f.w * (1 - f.px), f.h * (1 - f.py)};
    f.bottomRight = {f.w * (1 - f.px), -f.h * f.py};
    f.bottomLeft = {-f.w * f.px, -f.h * f.py};
    return f;
}

void HollowOutImage::OnPopulateMesh(Engine::UI::VertexHelper& vh) {
    vh.Clear();
    const MeshFrame f = Frame();
    // Comes after Clear, so an earlier mesh does not linger, and before any vertex is added,
    // because MeshFrame::Add divides by both sides.
    if (f.w <= 0.0f || f.h <= 0.0f) return;  // nothing to cover
    if (HollowCircle)
        HollowOutCircle(vh, f);
    else
        HollowOutRectangle(vh, f);
}

// The turned offset is added to the field `origin`, not to `originPoint`. Callers turning about
// another centre must add the difference themselves, as the arcs of HollowOutCircle do.
Vector2 HollowOutImage::CalculatePoint(Vector2 originPoint, Vector2 topPoint, float degreeAngle) const {
    const Vector2 d{topPoint.x - originPoint.x, topPoint.y - originPoint.y};
    const float a = degreeAngle * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    return {origin.x + d.x * c + d.y * s, origin.y + d.y * c - d.x * s};
}

void HollowOutImage::HollowOutCircle(Engine::UI::VertexHelper& vh, const MeshFrame& f) {
    // Negative values are corrected in the field itself, not just in a local copy. They would put
    // the left ends of the edges to the right of the right ends and make the outline cross itself.
    if (cornerSize.x < 0.0f) cornerSize.x = 0.0f;
    if (cornerSize.y < 0.0f) cornerSize.y = 0.0f;
    const float ox = origin.x, oy = origin.y, r = radius, cx = cornerSize.x, cy = cornerSize.y;
    const int n = precision < 0 ? 0 : precision;
    // n inner points split a quarter turn into n + 1 equal parts, so the divisor is at least 1
    // even for a precision of 0. With 25 points the step is 90 / 26, about 3.46 degrees.
    const float step = 90.0f / static_cast<float>(n + 1);

    // The outline, clockwise from the left end of the top edge: each quarter is its edge's two ends,
    // then the arc turned about the quadrant's own centre.
    std::vector<Vector2> ring;
    // Two edge ends and n arc points for each of four quarters.
    ring.reserve(static_cast<size_t>(4 * n + 8));
    // `offset` moves the result from `origin` to the quadrant's centre. With origin (100, 50),
    // corner size (20, 10) and radius 30, B is (120, 90); a full 90 degrees would give (130, 50)
    // plus (20, 10), which is (150, 60), exactly C. The loop stops one step short of that, since C
    // is pushed separately.
    auto arc = [&](Vector2 centre, Vector2 first, Vector2 offset) {
        for (int i = 1; i <= n; ++i) {
            const Vector2 p = CalculatePoint(centre, first, static_cast<float>(i) * step);
            ring.push_back({p.x + offset.x, p.y + offset.y});
        }
    };
    const Vector2 A{ox - cx, oy + cy + r}, B{ox + cx, oy + cy + r};
    const Vector2 C{ox + cx + r, oy + cy}, D{ox + cx + r, oy - cy};
    const Vector2 E{ox + cx, oy - cy - r}, F{ox - cx, oy - cy - r};
    const Vector2 G{ox - cx - r, oy - cy}, H{ox - cx - r, oy + cy};
    ring.push_back(A);
    ring.push_back(B);
    arc({ox + cx, oy + cy}, B, {cx, cy});
    ring.push_back(C);
    ring.push_back(D);
    arc({ox + cx, oy - cy}, D, {cx, -cy});
    ring.push_back(E);
    ring.push_back(F);
    arc({ox - cx, oy - cy}, F, {-cx, -cy});
    ring.push_back(G);
    ring.push_back(H);
    arc({ox - cx, oy + cy}, H, {-cx, cy});
    const int last = static_cast<int>(ring.size()) - 1;

    // Filled mode is a fan around the origin. The centre is vertex 0, so ring point k sits at
    // index k + 1, and the last triangle joins the final ring point back to the first.
    if (Reverse) {
        f.Add(vh, origin);
        for (const Vector2& p : ring) f.Add(vh, p);
        for (int k = 1; k <= last; ++k) vh.AddTriangle(0, k, 1 + k);
        vh.AddTriangle(0, 1 + last, 1);
        return;
    }

    f.AddCorners(vh);
    for (const Vector2& p : ring) f.Add(vh, p);
    // Ring points follow the four mask corners, hence the shift by 4. In ring numbers A and B are
    // 0 and 1, C and D are n + 2 and n + 3, E and F are 2n + 4 and 2n + 5, G and H are 3n + 6 and
    // 3n + 7. The triangle calls below depend on this layout, so a change to the order or number
    // of points pushed must be carried into them.
    auto at = [](int k) { return 4 + k; };
    // Each ring point from `from` to `to` closes a triangle with the one before it and a mask corner.
    auto fan = [&](int from, int to, int corner) {
        for (int k = from; k <= to; ++k) vh.AddTriangle(at(k), at(k - 1), corner);
    };
    vh.AddTriangle(at(1), at(0), 1);
    fan(2, n + 2, 1);
    vh.AddTriangle(at(n + 3), at(n + 2), 1);
    // Once a side is reached, one triangle spans two mask corners and fills the strip along that
    // border; the fans after it use the next corner.
    vh.AddTriangle(at(n + 3), 1, 2);
    fan(n + 4, 2 * n + 4, 2);
    vh.AddTriangle(at(2 * n + 5), at(2 * n + 4), 2);
    vh.AddTriangle(at(2 * n + 5), 2, 3);
    fan(2 * n + 6, 3 * n + 6, 3);
    vh.AddTriangle(at(3 * n + 7), at(3 * n + 6), 3);
    vh.AddTriangle(at(3 * n + 7), 3, 0);
    fan(3 * n + 8, 4 * n + 7, 0);
    vh.AddTriangle(at(0), at(last), 0);
    vh.AddTriangle(at(0), 0, 1);
}

void HollowOutImage::HollowOutRectangle(Engine::UI::VertexHelper& vh, const MeshFrame& f) const {
    const Engine::Vector3 scale = transform() ? transform()->localScale() : Engine::Vector3{1, 1, 1};
    // `size` is divided by the local scale so that the scale does not enlarge the hole: a
    // half-extent of 100 under a scale of 2 is drawn as 50 local units. A zero scale gives a zero
    // extent instead of a division by zero.
    const float hx = scale.x != 0.0f ? size.x / scale.x : 0.0f;
    const float hy = scale.y != 0.0f ? size.y / scale.y : 0.0f;
    f.AddCorners(vh);
    f.Add(vh, {origin.x - hx, origin.y + hy});
    f.Add(vh, {origin.x + hx, origin.y + hy});
    f.Add(vh, {origin.x + hx, origin.y - hy});
    f.Add(vh, {origin.x - hx, origin.y - hy});
    // The mask corners are already in the mesh as vertices 0 to 3, but no triangle uses them here;
    // the hole's own corners 4 to 7 make the two triangles.
    if (Reverse) {
        vh.AddTriangle(4, 5, 7);
        vh.AddTriangle(5, 6, 7);
        return;
    }
    static constexpr int frame[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                        {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : frame) vh.AddTriangle(t[0], t[1], t[2]);
}

bool HollowOutImage::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* eventCamera) const {
    const RectTransform* target = targetRect.Get();
    if (!target) return true;
    // False inside the target means the mask does not take that touch, which leaves it to the
    // element underneath. The test uses the target's full rectangle even when the drawn hole is a
    // circle.
    return !Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(target, screenPoint, eventCamera);
}

void HollowOutImage::SetTarget(RectTransform* target) {
    targetRect = target;
}

// Leaves targetRect, HollowCircle and cornerSize as they were, so an earlier corner size still
// stretches the circle.
void HollowOutImage::SetTarget(Vector2 newOrigin, float newRadius, int newPrecision) {
    origin = newOrigin;
    radius = newRadius;
    precision = newPrecision;
}

namespace {

// What one animated SetTarget keeps for its tweens: the start values and the completion. It lives as
// long as they do.
struct Capture {
    float startRadius = 0.0f;
    Vector2 startCornorSize;
    Vector2 startSize;
    HollowOutImage::Callback onComplete;
    Engine::Ref<HollowOutImage> mask;
};

// Marking and rebuilding in one call makes a changed field visible at once instead of at a later
// rebuild.
void RebuildNow(HollowOutImage* mask) {
    mask->SetVerticesDirty();
    mask->Rebuild();
}

// Starts from the captured radius, not from the mask's current one. The setter checks the mask
// before each write, and an empty completion is skipped.
Engine::Tween RadiusTween(const std::shared_ptr<Capture>& cap, float endRadius, float duration,
                          HollowOutImage* mask) {
    return Engine::Tweens::To([cap] { return cap->startRadius; },
                              [cap](float v) {
                                  if (HollowOutImage* m = cap->mask.Get()) {
                                      m->radius = v;
                                      RebuildNow(m);
                                  }
                              },
                              endRadius, duration, mask)
        .OnComplete([cap] {
            if (cap->onComplete) cap->onComplete();
        });
}

}  // namespace

void HollowOutImage::SetTarget(Vector2 newOrigin, float startRadius, float endRadius, Vector2 startCornorSize,
                               Vector2 endCornorSize, float duration, RectTransform* target,
                               Callback onComplete) {
    origin = newOrigin;
    // Set before the tweens start, so touches already follow the new target while the hole is
    // still moving in.
    targetRect = target;
    HollowCircle = true;
    auto cap = std::make_shared<Capture>();
    cap->startRadius = startRadius;
    cap->startCornorSize = startCornorSize;
    cap->onComplete = std::move(onComplete);
    cap->mask = this;
    RadiusTween(cap, endRadius, duration, this);
    // Runs beside the radius tween for the same duration but carries no completion; otherwise the
    // callback would run twice.
    Engine::Tweens::To([cap] { return cap->startCornorSize; },
                       [cap](Vector2 v) {
                           if (HollowOutImage* m = cap->mask.Get()) {
                               m->cornerSize = v;
                               RebuildNow(m);
                           }
                       },
                       endCornorSize, duration, this);
}

void HollowOutImage::SetTarget(Vector2 newOrigin, float startRadius, float endRadius, float duration,
                               RectTransform* target, Callback onComplete) {
    origin = newOrigin;
    targetRect = target;
    // Clears what a rounded-rectangle call may have left, so the outline is a true circle.
    cornerSize = {0.0f, 0.0f};
    HollowCircle = true;
    auto cap = std::make_shared<Capture>();
    cap->startRadius = startRadius;
    cap->onComplete = std::move(onComplete);
    cap->mask = this;
    RadiusTween(cap, endRadius, duration, this);
}

void HollowOutImage::SetTarget(Vector2 newOrigin, Vector2 startSize, Vector2 endSize, float duration,
                               RectTransform* target, Callback onComplete) {
    origin = newOrigin;
    targetRect = target;
    // Switches the builder; otherwise the tweened `size` would have no effect on the mesh.
    HollowCircle = false;
    auto cap = std::make_shared<Capture>();
    cap->startSize = startSize;
    cap->onComplete = std::move(onComplete);
    cap->mask = this;
    Engine::Tweens::To([cap] { return cap->startSize; },
                       [cap](Vector2 v) {
                           if (HollowOutImage* m = cap->mask.Get()) {
                               m->size = v;
                               RebuildNow(m);
                           }
                       },
                       endSize, duration, this)
        .OnComplete([cap] {
            if (cap->onComplete) cap->onComplete();
        });
}

// Does not change HollowCircle, so the new size shows only while the mask is in rectangle mode.
void HollowOutImage::SetTarget(Vector2 newSize) {
    size = newSize;
    RebuildNow(this);
}

}  // namespace Brenlow::UI
