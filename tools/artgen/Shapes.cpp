#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ArtGen {

namespace {

using Shape = std::function<void(Canvas&, const Palette&, float w, float h, float o)>;

Color Lighter(const Color& c, float k) {
    return Color::Lerp(c, Color::White(), k).WithAlpha(c.a);
}

// Shapes are laid out in pixels of the canvas, y down; `o` is the outline thickness.
const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = {
        {"tree",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.8f}, {w * 0.09f, h * 0.18f}, w * 0.03f), p.accent,
                             p.outline, o);
             auto crown = Sdf::Union(Sdf::Circle({w * 0.5f, h * 0.36f}, w * 0.33f),
                                     Sdf::Union(Sdf::Circle({w * 0.29f, h * 0.52f}, w * 0.22f),
                                                Sdf::Circle({w * 0.71f, h * 0.52f}, w * 0.22f)));
             c.PaintOutlined(crown, p.fill, p.outline, o);
             c.Paint(Sdf::Circle({w * 0.4f, h * 0.28f}, w * 0.1f), Lighter(p.fill, 0.35f));
         }},
        {"sapling",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.75f}, {w * 0.05f, h * 0.22f}, 2), p.accent,
                             p.outline, o);
             c.PaintOutlined(Sdf::Ellipse({w * 0.34f, h * 0.45f}, {w * 0.18f, h * 0.1f}), p.fill, p.outline,
                             o);
             c.PaintOutlined(Sdf::Ellipse({w * 0.66f, h * 0.38f}, {w * 0.18f, h * 0.1f}), p.fill, p.outline,
                             o);
         }},
        {"stump",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.62f}, {w * 0.3f, h * 0.25f}, w * 0.06f), p.accent,
                             p.outline, o);
             c.PaintOutlined(Sdf::Ellipse({w * 0.5f, h * 0.38f}, {w * 0.3f, h * 0.13f}),
                             Lighter(p.accent, 0.45f), p.outline, o);
         }},
        {"log",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = h * 0.5f - 1.0f;
             c.PaintOutlined(Sdf::Capsule({r + 1, h * 0.5f}, {w - r - 1, h * 0.5f}, r), p.fill, p.outline, o);
             c.Paint(Sdf::RoundBox({w * 0.45f, h * 0.35f}, {w * 0.3f, o * 0.5f}, o * 0.5f), p.shade);
             c.PaintOutlined(Sdf::Circle({w - r - 1, h * 0.5f}, r), p.accent, p.outline, o);
             c.Paint(Sdf::Subtract(Sdf::Circle({w - r - 1, h * 0.5f}, r * 0.55f),
                                   Sdf::Circle({w - r - 1, h * 0.5f}, r * 0.55f - o * 0.6f)),
                     p.shade);
         }},
        {"plank",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, o), p.fill,
                             p.outline, o);
             for (float k : {0.36f, 0.64f})
                 c.Paint(Sdf::RoundBox({w * 0.5f, h * k}, {w * 0.36f, std::max(1.0f, o * 0.4f)}, 1), p.shade);
         }},
        {"pile",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = h * 0.16f;
             for (int row = 0; row < 3; ++row) {
                 const int n = 3 - row;
                 for (int i = 0; i < n; ++i) {
                     const Vector2 centre{w * 0.5f + (static_cast<float>(i) - (n - 1) * 0.5f) * r * 2.1f,
                                          h - r - 1 - row * r * 1.8f};
                     c.PaintOutlined(Sdf::Circle(centre, r), p.accent, p.outline, o);
                     c.Paint(Sdf::Circle(centre, r * 0.45f), p.shade);
                 }
             }
         }},
        {"machine",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.86f}, {w * 0.48f, h * 0.12f}, o), p.shade,
                             p.outline, o);
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.48f}, {w * 0.42f, h * 0.34f}, w * 0.06f), p.fill,
                             p.outline, o);
             c.PaintOutlined(Sdf::Circle({w * 0.36f, h * 0.46f}, w * 0.16f), p.accent, p.outline, o);
             c.Paint(Sdf::Circle({w * 0.36f, h * 0.46f}, w * 0.05f), p.outline);
             c.PaintOutlined(Sdf::RoundBox({w * 0.7f, h * 0.34f}, {w * 0.1f, h * 0.08f}, 2),
                             Lighter(p.fill, 0.6f), p.outline, o * 0.75f);
         }},
        {"conveyor",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.32f}, h * 0.3f),
                             p.shade, p.outline, o);
             const int rollers = std::max(2, static_cast<int>(w / h * 2.0f));
             for (int i = 0; i < rollers; ++i)
                 c.PaintOutlined(Sdf::Circle({w * (i + 0.5f) / rollers, h * 0.5f}, h * 0.16f), p.accent,
                                 p.outline, o * 0.6f);
         }},
        {"person",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.7f}, {w * 0.32f, h * 0.27f}, w * 0.2f), p.fill,
                             p.outline, o);
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.27f}, std::min(w, h) * 0.22f), p.accent, p.outline,
                             o);
             c.Paint(Sdf::Ellipse({w * 0.5f, h * 0.14f}, {w * 0.2f, h * 0.06f}), p.shade);
         }},
        {"head",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = std::min(w, h) * 0.5f - 1;
             const auto frame = Sdf::Circle({w * 0.5f, h * 0.5f}, r);
             const auto inside = Sdf::Circle({w * 0.5f, h * 0.5f}, r - o);
             c.Paint(frame, p.outline);
             c.Paint(inside, Lighter(p.fill, 0.5f));
             c.PaintOutlined(
                 Sdf::Intersect(Sdf::RoundBox({w * 0.5f, h * 0.98f}, {r * 0.72f, r * 0.4f}, r * 0.3f),
                                inside),
                 p.fill, p.outline, o);
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.42f}, r * 0.4f), p.accent, p.outline, o);
             c.Paint(Sdf::Ellipse({w * 0.5f, h * 0.2f}, {r * 0.38f, r * 0.13f}), p.shade);
         }},
        {"vehicle",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.42f, h * 0.5f}, {w * 0.38f, h * 0.26f}, o * 1.5f), p.fill,
                             p.outline, o);
             c.PaintOutlined(Sdf::RoundBox({w * 0.84f, h * 0.46f}, {w * 0.14f, h * 0.22f}, o * 1.5f), p.shade,
                             p.outline, o);
             c.Paint(Sdf::RoundBox({w * 0.86f, h * 0.38f}, {w * 0.08f, h * 0.08f}, 2),
                     Lighter(p.shade, 0.7f));
             for (float x : {0.22f, 0.62f, 0.84f})
                 c.PaintOutlined(Sdf::Circle({w * x, h * 0.8f}, h * 0.16f), p.accent, p.outline, o);
         }},
        {"cart",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::Polygon({{w * 0.05f, h * 0.2f},
                                           {w * 0.95f, h * 0.2f},
                                           {w * 0.82f, h * 0.7f},
                                           {w * 0.18f, h * 0.7f}}),
                             p.fill, p.outline, o);
             for (float x : {0.3f, 0.7f})
                 c.PaintOutlined(Sdf::Circle({w * x, h * 0.8f}, h * 0.15f), p.accent, p.outline, o);
         }},
        {"building",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.66f}, {w * 0.42f, h * 0.3f}, o), p.fill,
                             p.outline, o);
             c.PaintOutlined(
                 Sdf::Polygon({{w * 0.02f, h * 0.4f}, {w * 0.5f, h * 0.06f}, {w * 0.98f, h * 0.4f}}), p.shade,
                 p.outline, o);
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.8f}, {w * 0.1f, h * 0.16f}, 2), p.accent,
                             p.outline, o);
         }},
        {"coin",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = std::min(w, h) * 0.5f - 1;
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.5f}, r), p.accent, p.outline, o);
             c.Paint(Sdf::Subtract(Sdf::Circle({w * 0.5f, h * 0.5f}, r * 0.7f),
                                   Sdf::Circle({w * 0.5f, h * 0.5f}, r * 0.7f - o * 0.8f)),
                     p.shade);
         }},
        {"gem",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::Polygon({{w * 0.5f, h * 0.96f},
                                           {w * 0.03f, h * 0.38f},
                                           {w * 0.25f, h * 0.08f},
                                           {w * 0.75f, h * 0.08f},
                                           {w * 0.97f, h * 0.38f}}),
                             p.accent, p.outline, o);
             c.Paint(Sdf::Polygon({{w * 0.5f, h * 0.9f}, {w * 0.3f, h * 0.38f}, {w * 0.7f, h * 0.38f}}),
                     Lighter(p.accent, 0.4f));
         }},
        {"star",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             std::vector<Vector2> pts;
             for (int i = 0; i < 10; ++i) {
                 const float a = static_cast<float>(i) * 3.14159265f / 5.0f;
                 const float r = (i % 2 ? 0.22f : 0.48f) * std::min(w, h);
                 pts.push_back({w * 0.5f + std::sin(a) * r, h * 0.53f - std::cos(a) * r});
             }
             c.PaintOutlined(Sdf::Polygon(pts), p.accent, p.outline, o);
         }},
        {"ticket",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             auto body = Sdf::Subtract(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.46f, h * 0.3f}, o),
                                       Sdf::Union(Sdf::Circle({w * 0.04f, h * 0.5f}, h * 0.1f),
                                                  Sdf::Circle({w * 0.96f, h * 0.5f}, h * 0.1f)));
             c.PaintOutlined(body, p.accent, p.outline, o);
         }},
        {"ore",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::Polygon({{w * 0.15f, h * 0.35f},
                                           {w * 0.45f, h * 0.1f},
                                           {w * 0.85f, h * 0.25f},
                                           {w * 0.95f, h * 0.65f},
                                           {w * 0.6f, h * 0.92f},
                                           {w * 0.12f, h * 0.8f}}),
                             p.fill, p.outline, o);
             c.Paint(Sdf::Circle({w * 0.42f, h * 0.45f}, w * 0.09f), p.accent);
             c.Paint(Sdf::Circle({w * 0.66f, h * 0.62f}, w * 0.07f), p.accent);
         }},
        {"crate",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.46f, h * 0.46f}, o), p.fill,
                             p.outline, o);
             c.Paint(Sdf::Capsule({w * 0.16f, h * 0.16f}, {w * 0.84f, h * 0.84f}, o * 0.6f), p.shade);
         }},
        {"card",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, w * 0.08f),
                             p.fill, p.outline, o);
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.38f, h * 0.4f}, w * 0.05f),
                     Lighter(p.fill, 0.55f));
         }},
        {"panel",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(
                 Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, std::min(w, h) * 0.2f),
                 p.fill, p.outline, o);
         }},
        {"badge",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f - 1), p.fill, p.outline,
                             o);
         }},
        {"bar",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = h * 0.5f - 1;
             c.PaintOutlined(Sdf::Capsule({r + 1, h * 0.5f}, {w - r - 1, h * 0.5f}, r), p.fill, p.outline, o);
         }},
        {"disc",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             c.Paint(Sdf::Circle({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f), p.fill);
         }},
        {"halves",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             c.Paint(Sdf::RoundBox({w * 0.25f, h * 0.5f}, {w * 0.25f, h * 0.5f}, 0.0f), p.fill);
             c.Paint(Sdf::RoundBox({w * 0.75f, h * 0.5f}, {w * 0.25f, h * 0.5f}, 0.0f), p.accent);
         }},
        {"square",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, 0.0f), p.fill);
         }},
    };
    return shapes;
}

}  // namespace

bool DrawShape(Canvas& canvas, const std::string& shape, const Palette& palette) {
    const auto& shapes = Shapes();
    auto it = shapes.find(shape);
    if (it == shapes.end()) return false;
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float o = std::max(2.0f, std::min(w, h) / 22.0f);
    it->second(canvas, palette, w, h, o);
    return true;
}

const char* ShapeNames() {
    return "tree sapling stump log plank pile machine conveyor person head vehicle cart building coin gem "
           "star "
           "ticket ore crate card panel badge bar disc halves square";
}

}  // namespace ArtGen
