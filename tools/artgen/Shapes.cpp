/*
 * Holds the drawing recipes behind the shape names of the list. DrawShape looks a name up in a
 * table built once, derives the outline thickness from the canvas size and hands canvas, palette
 * and sizes to the recipe. A recipe paints from back to front, later parts covering earlier ones,
 * so the order of its calls is part of the picture. Positions given as fractions of width and
 * height let one recipe serve many sizes, while a radius taken from a single side keeps circles
 * round on sprites that are not square.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ArtGen {

namespace {

using Shape = std::function<void(Canvas&, const Palette&, float w, float h, float o)>;

// Blending towards white would move the alpha as well, so the colour's own alpha is put back
// afterwards.
Color Lighter(const Color& c, float k) {
    return Color::Lerp(c, Color::White(), k).WithAlpha(c.a);
}

// A centre and radii kept together for a recipe that computes them in a loop; Sdf::Ellipse is the
// function that draws them.
struct Ellipse {
    Vector2 centre, radii;
};

// A gem of a treasure heap: centre, size as a share of the sprite's smaller side.
struct Gem {
    float x, y, r;
};

// Draws a cut stone with a flat top and its point at the bottom. The anchor m is not the middle of
// its height: with r = 20 the stone reaches 15 pixels above m and 20 below. The outline thickness
// does not scale with r, so a small stone is mostly rim.
void PaintGem(Canvas& c, const Palette& p, Vector2 m, float r, float o) {
    c.PaintOutlined(Sdf::Polygon({{m.x, m.y + r},
                                  {m.x - r, m.y - r * 0.2f},
                                  {m.x - r * 0.5f, m.y - r * 0.75f},
                                  {m.x + r * 0.5f, m.y - r * 0.75f},
                                  {m.x + r, m.y - r * 0.2f}}),
                    p.accent, p.outline, o);
    // The bright facet shares the stone's axis and stops short of its lower tip, at 0.8 r, so the
    // darker accent still shows around it.
    c.Paint(
        Sdf::Polygon(
            {{m.x, m.y + r * 0.8f}, {m.x - r * 0.45f, m.y - r * 0.2f}, {m.x + r * 0.45f, m.y - r * 0.2f}}),
        Lighter(p.accent, 0.45f));
}

// Shapes are laid out in pixels of the canvas, y down; `o` is the outline thickness.
const std::map<std::string, Shape>& Shapes() {
    // Built on the first call and shared by every later one. The recipes capture nothing and keep
    // no state, so the result depends on the arguments alone. Keys must differ, because the map
    // keeps one entry per name.
    static const std::map<std::string, Shape> shapes = {
        {"tree",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The trunk goes first, since the crown painted next has to hide its upper end.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.8f}, {w * 0.09f, h * 0.18f}, w * 0.03f), p.accent,
                             p.outline, o);
             // The three circles are joined before painting, so a single outline runs round the
             // whole crown. Painted one by one, each would leave its rim inside the leaves.
             auto crown = Sdf::Union(Sdf::Circle({w * 0.5f, h * 0.36f}, w * 0.33f),
                                     Sdf::Union(Sdf::Circle({w * 0.29f, h * 0.52f}, w * 0.22f),
                                                Sdf::Circle({w * 0.71f, h * 0.52f}, w * 0.22f)));
             c.PaintOutlined(crown, p.fill, p.outline, o);
             // A highlight without an outline, up and to the left of the middle, painted last so
             // that the crown does not cover it.
             c.Paint(Sdf::Circle({w * 0.4f, h * 0.28f}, w * 0.1f), Lighter(p.fill, 0.35f));
         }},
        {"sapling",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The stem comes before the leaves, whose inner ends lie over it. Its corner radius
             // is a fixed 2 pixels, cut down by RoundBox when the stem is narrower than that.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.75f}, {w * 0.05f, h * 0.22f}, 2), p.accent,
                             p.outline, o);
             c.PaintOutlined(Sdf::Ellipse({w * 0.34f, h * 0.45f}, {w * 0.18f, h * 0.1f}), p.fill, p.outline,
                             o);
             // The right leaf sits higher than the left one, 0.38 against 0.45 of the height, so
             // the plant does not look mirrored.
             c.PaintOutlined(Sdf::Ellipse({w * 0.66f, h * 0.38f}, {w * 0.18f, h * 0.1f}), p.fill, p.outline,
                             o);
         }},
        {"stump",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.62f}, {w * 0.3f, h * 0.25f}, w * 0.06f), p.accent,
                             p.outline, o);
             // The cut face has the same half width as the body and is centred near its top edge,
             // at 0.38 against 0.37 of the height. Painted second, it hides that straight edge and
             // makes the block read as a cylinder.
             c.PaintOutlined(Sdf::Ellipse({w * 0.5f, h * 0.38f}, {w * 0.3f, h * 0.13f}),
                             Lighter(p.accent, 0.45f), p.outline, o);
         }},
        {"log",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // One pixel is kept free all round so that the soft edge is not cut off. At a height
             // of 32 the radius is 15, and the capsule's ends lie 16 pixels in from the left and
             // right. The sprite should be at least as wide as high, or the two ends pass each
             // other.
             const float r = h * 0.5f - 1.0f;
             c.PaintOutlined(Sdf::Capsule({r + 1, h * 0.5f}, {w - r - 1, h * 0.5f}, r), p.fill, p.outline, o);
             // Half height and corner radius are both half the outline, which makes a streak of
             // bark one outline thick with round ends.
             c.Paint(Sdf::RoundBox({w * 0.45f, h * 0.35f}, {w * 0.3f, o * 0.5f}, o * 0.5f), p.shade);
             // The cut end is a circle of the same radius on the capsule's right end, so the two
             // outlines meet exactly.
             c.PaintOutlined(Sdf::Circle({w - r - 1, h * 0.5f}, r), p.accent, p.outline, o);
             // A year ring, made by cutting a slightly smaller circle out of a larger one. It is
             // 0.6 of the outline wide, whatever the size of the log.
             c.Paint(Sdf::Subtract(Sdf::Circle({w - r - 1, h * 0.5f}, r * 0.55f),
                                   Sdf::Circle({w - r - 1, h * 0.5f}, r * 0.55f - o * 0.6f)),
                     p.shade);
         }},
        {"plank",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, o), p.fill,
                             p.outline, o);
             // Two lines of grain, the same distance above and below the middle. The lower limit
             // of 1 is a half height, so they stay at least 2 pixels thick on small sprites.
             for (float k : {0.36f, 0.64f})
                 c.Paint(Sdf::RoundBox({w * 0.5f, h * k}, {w * 0.36f, std::max(1.0f, o * 0.4f)}, 1), p.shade);
         }},
        {"pile",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The radius comes from the height alone. The bottom row of three spans 6.2 radii,
             // about 0.99 of the height, so a sprite narrower than it is high cuts off the outer
             // logs.
             const float r = h * 0.16f;
             for (int row = 0; row < 3; ++row) {
                 const int n = 3 - row;
                 for (int i = 0; i < n; ++i) {
                     // Subtracting half of n - 1 centres the row: three logs sit at -1, 0 and 1
                     // steps, two at -0.5 and 0.5. A step of 2.1 r leaves a thin gap between
                     // neighbours. A rise of 1.8 r lets a log rest between the two below it, about
                     // 2.08 r from each centre, so they do not overlap.
                     const Vector2 centre{w * 0.5f + (static_cast<float>(i) - (n - 1) * 0.5f) * r * 2.1f,
                                          h - r - 1 - row * r * 1.8f};
                     c.PaintOutlined(Sdf::Circle(centre, r), p.accent, p.outline, o);
                     c.Paint(Sdf::Circle(centre, r * 0.45f), p.shade);
                 }
             }
         }},
        {"machine",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The base is painted first and reaches up to 0.74 of the height. The body ends at
             // 0.82, so it covers the base's upper edge and no gap opens between them.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.86f}, {w * 0.48f, h * 0.12f}, o), p.shade,
                             p.outline, o);
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.48f}, {w * 0.42f, h * 0.34f}, w * 0.06f), p.fill,
                             p.outline, o);
             // The wheel's radius follows the width, which keeps it round. Its small hub in the
             // outline colour has to be painted after it.
             c.PaintOutlined(Sdf::Circle({w * 0.36f, h * 0.46f}, w * 0.16f), p.accent, p.outline, o);
             c.Paint(Sdf::Circle({w * 0.36f, h * 0.46f}, w * 0.05f), p.outline);
             // The window is small, so it gets a thinner rim; the full thickness would eat up much
             // of its light fill.
             c.PaintOutlined(Sdf::RoundBox({w * 0.7f, h * 0.34f}, {w * 0.1f, h * 0.08f}, 2),
                             Lighter(p.fill, 0.6f), p.outline, o * 0.75f);
         }},
        {"conveyor",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The corner radius of 0.3 of the height is just under the half height of 0.32, which
             // makes the belt's ends almost round.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.32f}, h * 0.3f),
                             p.shade, p.outline, o);
             // Two rollers for each sprite height of width, and no fewer than two. A sprite of 128
             // by 32 gets 8, with centres 16 pixels apart and the first one 8 pixels in, so both
             // ends have the same margin.
             const int rollers = std::max(2, static_cast<int>(w / h * 2.0f));
             for (int i = 0; i < rollers; ++i)
                 c.PaintOutlined(Sdf::Circle({w * (i + 0.5f) / rollers, h * 0.5f}, h * 0.16f), p.accent,
                                 p.outline, o * 0.6f);
         }},
        {"person",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The body reaches up to 0.43 of the height, which lies behind the head on a square
             // sprite. It is painted first so that the head covers its upper edge.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.7f}, {w * 0.32f, h * 0.27f}, w * 0.2f), p.fill,
                             p.outline, o);
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.27f}, std::min(w, h) * 0.22f), p.accent, p.outline,
                             o);
             // The hair or cap is a flat ellipse without an outline over the top of the head, so
             // it must follow the head.
             c.Paint(Sdf::Ellipse({w * 0.5f, h * 0.14f}, {w * 0.2f, h * 0.06f}), p.shade);
         }},
        {"head",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The smaller side sets the radius, so the portrait stays round on any sprite, with
             // one pixel left free at the edge.
             const float r = std::min(w, h) * 0.5f - 1;
             const auto frame = Sdf::Circle({w * 0.5f, h * 0.5f}, r);
             // The inner disc is smaller by one outline, and the band between the two discs
             // becomes the frame. It is kept as a shape because the shoulders are clipped against
             // it below.
             const auto inside = Sdf::Circle({w * 0.5f, h * 0.5f}, r - o);
             c.Paint(frame, p.outline);
             c.Paint(inside, Lighter(p.fill, 0.5f));
             // The shoulders reach below the frame, so they are intersected with the inner disc.
             // The outline then follows the clipped form and the ring stays whole.
             c.PaintOutlined(
                 Sdf::Intersect(Sdf::RoundBox({w * 0.5f, h * 0.98f}, {r * 0.72f, r * 0.4f}, r * 0.3f),
                                inside),
                 p.fill, p.outline, o);
             // The face comes after the shoulders to cover their upper edge, and the hair goes on
             // top of the face.
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.42f}, r * 0.4f), p.accent, p.outline, o);
             c.Paint(Sdf::Ellipse({w * 0.5f, h * 0.2f}, {r * 0.38f, r * 0.13f}), p.shade);
         }},
        {"vehicle",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The load box spans 0.04 to 0.80 of the width and the cab 0.70 to 0.98. They
             // overlap, and the cab is painted second so that its outline marks the joint.
             c.PaintOutlined(Sdf::RoundBox({w * 0.42f, h * 0.5f}, {w * 0.38f, h * 0.26f}, o * 1.5f), p.fill,
                             p.outline, o);
             c.PaintOutlined(Sdf::RoundBox({w * 0.84f, h * 0.46f}, {w * 0.14f, h * 0.22f}, o * 1.5f), p.shade,
                             p.outline, o);
             c.Paint(Sdf::RoundBox({w * 0.86f, h * 0.38f}, {w * 0.08f, h * 0.08f}, 2),
                     Lighter(p.shade, 0.7f));
             // The wheels are painted last because they overlap the lower edge of the body. Their
             // radius follows the height, which keeps them round on a long sprite.
             for (float x : {0.22f, 0.62f, 0.84f})
                 c.PaintOutlined(Sdf::Circle({w * x, h * 0.8f}, h * 0.16f), p.accent, p.outline, o);
         }},
        {"cart",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The tub is wider at the rim than at the floor. Its floor lies at 0.7 of the height
             // and the wheels begin at 0.65, so they have to be painted over it.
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
             // The wall comes first. Its top at 0.36 of the height lies above the roof's base at
             // 0.4, so the roof hides the wall's upper edge and its eaves stick out on both sides.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.66f}, {w * 0.42f, h * 0.3f}, o), p.fill,
                             p.outline, o);
             c.PaintOutlined(
                 Sdf::Polygon({{w * 0.02f, h * 0.4f}, {w * 0.5f, h * 0.06f}, {w * 0.98f, h * 0.4f}}), p.shade,
                 p.outline, o);
             // The door ends at 0.96 of the height, the same as the wall, so both stand on one
             // line.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.8f}, {w * 0.1f, h * 0.16f}, 2), p.accent,
                             p.outline, o);
         }},
        {"coin",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // Taken from the smaller side, so the coin is a circle even when the sprite is not
             // square.
             const float r = std::min(w, h) * 0.5f - 1;
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.5f}, r), p.accent, p.outline, o);
             // An embossed ring, 0.8 of the outline wide, well inside the rim.
             c.Paint(Sdf::Subtract(Sdf::Circle({w * 0.5f, h * 0.5f}, r * 0.7f),
                                   Sdf::Circle({w * 0.5f, h * 0.5f}, r * 0.7f - o * 0.8f)),
                     p.shade);
         }},
        {"gem",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // Much the same cut as PaintGem, but measured in width and height separately. It
             // fills the sprite and stretches with it, where PaintGem keeps its proportions.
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
             // Ten points, 36 degrees apart, switch between the long radius for tips and the short
             // one for notches. At i = 0 the sine is 0 and the cosine 1, so the first tip points
             // straight up.
             for (int i = 0; i < 10; ++i) {
                 const float a = static_cast<float>(i) * 3.14159265f / 5.0f;
                 const float r = (i % 2 ? 0.22f : 0.48f) * std::min(w, h);
                 // The centre sits a little low, at 0.53 of the height, because the upper tip
                 // reaches further from it than the two lower ones do: 0.48 against about 0.39 on
                 // a square sprite.
                 pts.push_back({w * 0.5f + std::sin(a) * r, h * 0.53f - std::cos(a) * r});
             }
             c.PaintOutlined(Sdf::Polygon(pts), p.accent, p.outline, o);
         }},
        {"ticket",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The notch circles are centred on the ticket's left and right edges, so each bites
             // out a half circle. Cutting them before painting makes the outline run round the
             // notches too.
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
             // The specks of metal have no outline and lie on the finished lump. Their radii
             // follow the width, so they stay round.
             c.Paint(Sdf::Circle({w * 0.42f, h * 0.45f}, w * 0.09f), p.accent);
             c.Paint(Sdf::Circle({w * 0.66f, h * 0.62f}, w * 0.07f), p.accent);
         }},
        {"light",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             // Soft rays around a glow: drawn behind a reward, it spins.
             const Vector2 centre{w * 0.5f, h * 0.5f};
             const float r = std::min(w, h) * 0.5f;
             // Twelve rays, 30 degrees apart. The spread of 0.13 radians to each side makes a ray
             // about 15 degrees wide, so rays and gaps are nearly equal.
             for (int i = 0; i < 12; ++i) {
                 const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
                 const float spread = 0.13f;
                 // The rays are half transparent, so whatever lies behind the sprite shows
                 // through. They meet at the centre, where their paint adds up and grows denser.
                 c.Paint(Sdf::Polygon({centre,
                                       {centre.x + std::cos(a - spread) * r, centre.y + std::sin(a - spread) * r},
                                       {centre.x + std::cos(a + spread) * r, centre.y + std::sin(a + spread) * r}}),
                         p.fill.WithAlpha(0.55f));
             }
             // Two translucent discs, the wider one first, so that the glow gets stronger towards
             // the middle.
             c.Paint(Sdf::Circle(centre, r * 0.45f), p.accent.WithAlpha(0.5f));
             c.Paint(Sdf::Circle(centre, r * 0.3f), p.fill.WithAlpha(0.7f));
         }},
        {"sparkle",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             // A four-pointed glint.
             const Vector2 m{w * 0.5f, h * 0.5f};
             // k sets how far the four inner corners lie from the centre on both axes. A smaller
             // share of r makes the points thinner.
             const float r = std::min(w, h) * 0.5f - 1, k = r * 0.18f;
             // The points go round from the upper tip, tips and inner corners in turn. Polygon
             // joins them in the order given, so swapping two would cross the outline.
             c.Paint(Sdf::Polygon({{m.x, m.y - r},
                                   {m.x + k, m.y - k},
                                   {m.x + r, m.y},
                                   {m.x + k, m.y + k},
                                   {m.x, m.y + r},
                                   {m.x - k, m.y + k},
                                   {m.x - r, m.y},
                                   {m.x - k, m.y - k}}),
                     p.accent);
             c.Paint(Sdf::Circle(m, r * 0.2f), p.fill);
         }},
        {"close",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = std::min(w, h) * 0.5f - 1;
             const Vector2 m{w * 0.5f, h * 0.5f};
             c.PaintOutlined(Sdf::Circle(m, r), p.fill, p.outline, o);
             // The arms reach 0.42 r along both axes, about 0.59 r from the centre before the
             // round ends, which keeps the cross inside the disc.
             const float a = r * 0.42f;
             // Joined into one shape, the two strokes are painted in a single pass and their soft
             // edges are not blended twice where they cross.
             c.Paint(Sdf::Union(Sdf::Capsule({m.x - a, m.y - a}, {m.x + a, m.y + a}, o * 1.1f),
                                Sdf::Capsule({m.x - a, m.y + a}, {m.x + a, m.y - a}, o * 1.1f)),
                     p.accent);
         }},
        {"ribbon",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // A title banner with folded ends.
             c.PaintOutlined(Sdf::Polygon({{0, h * 0.3f}, {w * 0.14f, h * 0.3f}, {w * 0.14f, h * 0.95f},
                                           {0, h * 0.95f}, {w * 0.06f, h * 0.62f}}),
                             p.shade, p.outline, o);
             // The mirror image of the left tail, with each x replaced by the width less x. The
             // notch at 0.94 gives the end its swallowtail cut.
             c.PaintOutlined(Sdf::Polygon({{w, h * 0.3f}, {w * 0.86f, h * 0.3f}, {w * 0.86f, h * 0.95f},
                                           {w, h * 0.95f}, {w * 0.94f, h * 0.62f}}),
                             p.shade, p.outline, o);
             // The band spans 0.1 to 0.9 of the width and is painted after the tails, so it hides
             // their inner ends at 0.14 and 0.86 and they seem to fold behind it.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.45f}, {w * 0.4f, h * 0.38f}, o * 2), p.fill, p.outline,
                             o);
         }},
        {"coins_few",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = std::min(w, h) * 0.2f;
             for (int i = 0; i < 4; ++i) {
                 // Each coin lies 0.55 r above the one before. Painted from the bottom up, every
                 // new coin covers the back of the last and leaves its front edge in sight.
                 const Ellipse e{{w * 0.5f, h * 0.8f - i * r * 0.55f}, {r * 1.5f, r * 0.6f}};
                 c.PaintOutlined(Sdf::Ellipse(e.centre, e.radii), p.accent, p.outline, o);
             }
             // A coin standing in front of the stack, so it is painted after all four.
             c.PaintOutlined(Sdf::Circle({w * 0.72f, h * 0.62f}, r), p.accent, p.outline, o);
             c.Paint(Sdf::Circle({w * 0.72f, h * 0.62f}, r * 0.5f), p.shade);
         }},
        {"coins_many",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = std::min(w, h) * 0.13f;
             // Coins per row from the bottom up; the loop over rows relies on there being four
             // entries.
             const int rows[] = {4, 3, 2, 1};
             for (int row = 0; row < 4; ++row)
                 for (int i = 0; i < rows[row]; ++i) {
                     // Half of the row's count less one centres it: a row of four runs from -1.5
                     // to 1.5 steps. Both the step of 1.9 r and the rise of 1.45 r are below a
                     // full diameter, so the coins overlap into a heap with the upper rows in
                     // front.
                     const Vector2 centre{w * 0.5f + (i - (rows[row] - 1) * 0.5f) * r * 1.9f,
                                          h - r - 2 - row * r * 1.45f};
                     c.PaintOutlined(Sdf::Circle(centre, r), p.accent, p.outline, o);
                     c.Paint(Sdf::Circle(centre, r * 0.5f), p.shade);
                 }
         }},
        {"gems_few",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The larger middle gem is last in the list, so it lies in front of the two at the
             // sides. On a 100-pixel square its anchor is (50, 42) with r = 30.
             for (const auto& g : {Gem{0.3f, 0.62f, 0.22f}, Gem{0.7f, 0.62f, 0.22f}, Gem{0.5f, 0.42f, 0.3f}})
                 PaintGem(c, p, {w * g.x, h * g.y}, std::min(w, h) * g.r, o);
         }},
        {"gems_many",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // Listed from the bottom row to the top one, which is also the painting order: three,
             // then two, then the largest at the peak. Changing the order changes which gems are
             // hidden.
             for (const auto& g : {Gem{0.18f, 0.74f, 0.17f}, Gem{0.82f, 0.74f, 0.17f}, Gem{0.5f, 0.78f, 0.19f},
                                   Gem{0.33f, 0.52f, 0.2f}, Gem{0.67f, 0.52f, 0.2f}, Gem{0.5f, 0.3f, 0.24f}})
                 PaintGem(c, p, {w * g.x, h * g.y}, std::min(w, h) * g.r, o);
         }},
        {"bag",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // A tied sack with the family's sign on it.
             c.PaintOutlined(Sdf::Ellipse({w * 0.5f, h * 0.64f}, {w * 0.38f, h * 0.32f}), Color(0.78f, 0.6f, 0.38f),
                             p.outline, o);
             // The neck narrows downwards and ends at 0.34 of the height, just inside the sack,
             // whose top is at 0.32. Its colour has to match the sack's so that both look like one
             // cloth.
             c.PaintOutlined(Sdf::Polygon({{w * 0.32f, h * 0.1f}, {w * 0.68f, h * 0.1f}, {w * 0.56f, h * 0.34f},
                                           {w * 0.44f, h * 0.34f}}),
                             Color(0.78f, 0.6f, 0.38f), p.outline, o);
             // The cord lies across the place where neck and sack meet and covers the outlines
             // there.
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.33f}, {w * 0.12f, o * 0.8f}, o * 0.5f), p.outline);
             // The cloth has a fixed colour, so this gem in the family's accent is what tells one
             // family's bag from another's.
             PaintGem(c, p, {w * 0.5f, h * 0.66f}, std::min(w, h) * 0.18f, o);
         }},
        {"chest",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // An open wooden chest filled with the family's treasure.
             const Color wood(0.62f, 0.38f, 0.2f), band(0.95f, 0.78f, 0.3f);
             // The open lid stands at the back and is painted first, so that the treasure can lie
             // in front of it.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.3f}, {w * 0.4f, h * 0.14f}, o * 2), wood.WithAlpha(1),
                             p.outline, o);
             // The gems go between lid and box. Their anchors are at 0.44 of the height and the
             // box begins at 0.48, so its front hides their lower tips and they seem to lie
             // inside.
             for (float x : {0.26f, 0.5f, 0.74f}) PaintGem(c, p, {w * x, h * 0.44f}, std::min(w, h) * 0.14f, o);
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.7f}, {w * 0.44f, h * 0.22f}, o * 2), wood, p.outline, o);
             // The band and then the lock go on after the box. The band has a corner radius of 0,
             // so its ends are square and meet the sides of the box.
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.58f}, {w * 0.44f, o * 0.9f}, 0), band);
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.66f}, {w * 0.07f, h * 0.08f}, o), band, p.outline, o);
         }},
        {"cart_full",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // A mine cart heaped with the family's treasure.
             for (const auto& g : {Gem{0.25f, 0.3f, 0.14f}, Gem{0.5f, 0.22f, 0.17f}, Gem{0.75f, 0.3f, 0.14f},
                                   Gem{0.38f, 0.38f, 0.14f}, Gem{0.62f, 0.38f, 0.14f}})
                 PaintGem(c, p, {w * g.x, h * g.y}, std::min(w, h) * g.r, o);
             // The tub is painted after the gems and its rim at 0.45 of the height hides the lower
             // part of the heap. Tub and wheels have fixed greys, so the family shows in the gems.
             c.PaintOutlined(Sdf::Polygon({{w * 0.05f, h * 0.45f}, {w * 0.95f, h * 0.45f}, {w * 0.82f, h * 0.8f},
                                           {w * 0.18f, h * 0.8f}}),
                             Color(0.45f, 0.5f, 0.56f), p.outline, o);
             for (float x : {0.3f, 0.7f})
                 c.PaintOutlined(Sdf::Circle({w * x, h * 0.86f}, h * 0.1f), Color(0.2f, 0.22f, 0.25f), p.outline, o);
         }},
        {"crate",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.46f, h * 0.46f}, o), p.fill,
                             p.outline, o);
             // A brace from the upper left to the lower right. It starts and ends at 0.16 and
             // 0.84, clear of the box's outline.
             c.Paint(Sdf::Capsule({w * 0.16f, h * 0.16f}, {w * 0.84f, h * 0.84f}, o * 0.6f), p.shade);
         }},
        // A cog: eight teeth round a wheel with a hole.
        {"gear",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const Vector2 m{w * 0.5f, h * 0.5f};
             const float r = std::min(w, h) * 0.5f;
             // The wheel is the start of a shape that grows in the loop. Union keeps a copy of
             // what it is given, so assigning the result back to the same variable is fine.
             Distance cog = Sdf::Circle(m, r * 0.68f);
             for (int i = 0; i < 8; ++i) {
                 // An eighth of a full turn for each tooth.
                 const float a = static_cast<float>(i) * 0.7853982f;
                 const Vector2 d{std::cos(a), std::sin(a)};
                 // A tooth starts at 0.55 r, inside the wheel's 0.68 r, so no gap opens at its
                 // root. With its round end it reaches 0.8 r + 0.14 r = 0.94 r and stays within
                 // the sprite.
                 cog = Sdf::Union(cog, Sdf::Capsule({m.x + d.x * r * 0.55f, m.y + d.y * r * 0.55f},
                                                    {m.x + d.x * r * 0.8f, m.y + d.y * r * 0.8f}, r * 0.14f));
             }
             // The hole is cut once the teeth are on, and the outline then follows both the
             // toothed edge and the hole.
             c.PaintOutlined(Sdf::Subtract(cog, Sdf::Circle(m, r * 0.26f)), p.fill, p.outline, o);
             c.Paint(Sdf::Subtract(Sdf::Circle(m, r * 0.46f), Sdf::Circle(m, r * 0.34f)), p.shade);
         }},
        // A clipboard with ticked lines: the task list.
        {"clipboard",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.54f}, {w * 0.38f, h * 0.43f}, w * 0.06f), p.shade,
                             p.outline, o);
             // The sheet is white for every family and lies inside the board, whose shade colour
             // stays visible as a border around it.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.57f}, {w * 0.3f, h * 0.34f}, w * 0.03f),
                             Color::White(), p.outline, o * 0.6f);
             // The clip spans 0.05 to 0.21 of the height and so sits across the board's upper edge
             // at 0.11. It has to come after both board and sheet.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.13f}, {w * 0.16f, h * 0.08f}, w * 0.04f), p.accent,
                             p.outline, o * 0.8f);
             for (float y : {0.42f, 0.58f, 0.74f}) {
                 // The short stroke of the tick runs down to (0.36 w, y + 0.05), and the long
                 // stroke starts from that same point, so their round ends join without a gap. The
                 // green is fixed and does not follow the family.
                 c.Paint(Sdf::Capsule({w * 0.3f, h * y}, {w * 0.36f, h * (y + 0.05f)}, o * 0.45f),
                         Color(0.3f, 0.69f, 0.31f));
                 c.Paint(Sdf::Capsule({w * 0.36f, h * (y + 0.05f)}, {w * 0.44f, h * (y - 0.05f)}, o * 0.45f),
                         Color(0.3f, 0.69f, 0.31f));
                 c.Paint(Sdf::Capsule({w * 0.5f, h * y}, {w * 0.7f, h * y}, o * 0.4f), p.outline);
             }
         }},
        {"card",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, w * 0.08f),
                             p.fill, p.outline, o);
             // A lighter field inside the card, without an outline of its own, so the fill colour
             // remains as a frame.
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.38f, h * 0.4f}, w * 0.05f),
                     Lighter(p.fill, 0.55f));
         }},
        {"panel",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // The corner radius is a share of the smaller side: 12.8 pixels on a 64-pixel square,
             // plus the free pixel at the edge. A nine-slice border there needs at least 14 to
             // keep the curve out of the stretched part.
             c.PaintOutlined(
                 Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.5f - 1}, std::min(w, h) * 0.2f),
                 p.fill, p.outline, o);
         }},
        // A video: a rounded screen with a play triangle.
        {"play",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 1, h * 0.38f}, h * 0.14f), p.fill,
                             p.outline, o);
             // The triangle reaches from 0.4 to 0.68 of the width, which looks off centre as a
             // box, but its centre of mass is at about 0.49 and so it seems to sit in the middle.
             c.Paint(Sdf::Polygon({{w * 0.4f, h * 0.3f}, {w * 0.4f, h * 0.7f}, {w * 0.68f, h * 0.5f}}), p.accent);
         }},
        // Owned: a round badge with a check mark.
        {"tick",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = std::min(w, h) * 0.5f - 1;
             const Vector2 m{w * 0.5f, h * 0.5f};
             c.PaintOutlined(Sdf::Circle(m, r), p.fill, p.outline, o);
             c.Paint(Sdf::Union(Sdf::Capsule({m.x - r * 0.45f, m.y}, {m.x - r * 0.1f, m.y - r * 0.38f}, o * 1.2f),
                                Sdf::Capsule({m.x - r * 0.1f, m.y - r * 0.38f}, {m.x + r * 0.5f, m.y + r * 0.4f},
                                             o * 1.2f)),
                     p.accent);
         }},
        {"badge",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f - 1), p.fill, p.outline,
                             o);
         }},
        {"bar",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // As with the log, the round ends stop one pixel short of the edge, and the sprite
             // should be at least as wide as high.
             const float r = h * 0.5f - 1;
             c.PaintOutlined(Sdf::Capsule({r + 1, h * 0.5f}, {w - r - 1, h * 0.5f}, r), p.fill, p.outline, o);
         }},
        // A switch: the knob at the right on a track of the fill colour, or at the left on the shade.
        {"switch_on",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = h * 0.5f - 1;
             c.PaintOutlined(Sdf::Capsule({r + 1, h * 0.5f}, {w - r - 1, h * 0.5f}, r), p.fill, p.outline, o);
             // The knob sits on the centre of the track's right end. At 0.78 of the track's radius
             // it leaves an even margin of track around it.
             c.PaintOutlined(Sdf::Circle({w - r - 1, h * 0.5f}, r * 0.78f), p.accent, p.outline, o * 0.7f);
         }},
        {"switch_off",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const float r = h * 0.5f - 1;
             c.PaintOutlined(Sdf::Capsule({r + 1, h * 0.5f}, {w - r - 1, h * 0.5f}, r), p.shade, p.outline, o);
             // The same knob on the left end. Track and knob swap colours here, shade below and
             // fill above, so the state can be told by colour as well as by position.
             c.PaintOutlined(Sdf::Circle({r + 1, h * 0.5f}, r * 0.78f), p.fill, p.outline, o * 0.7f);
         }},
        {"disc",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             // Without an outline or a free pixel, the disc touches the edges of the sprite along
             // its smaller side.
             c.Paint(Sdf::Circle({w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f), p.fill);
         }},
        {"halves",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             // The two boxes meet at half the width. An even width puts that seam between two
             // columns, so both halves stay sharp there.
             c.Paint(Sdf::RoundBox({w * 0.25f, h * 0.5f}, {w * 0.25f, h * 0.5f}, 0.0f), p.fill);
             c.Paint(Sdf::RoundBox({w * 0.75f, h * 0.5f}, {w * 0.25f, h * 0.5f}, 0.0f), p.accent);
         }},
        {"square",
         [](Canvas& c, const Palette& p, float w, float h, float) {
             // The box is as large as the canvas. The centres of the outermost pixels lie half a
             // pixel inside its edge, which is just enough for full coverage, so the sprite is
             // solid up to its border.
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, 0.0f), p.fill);
         }},
        // The tutorial's foreman, head and shoulders: overalls (fill), skin (accent), hard hat (shade).
        {"guide",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             const Color skin = p.accent;
             // The shoulders reach down to 1.06 of the height, past the canvas, so their lower
             // outline is cut off and the figure seems to continue below.
             c.PaintOutlined(Sdf::RoundBox({w * 0.5f, h * 0.86f}, {w * 0.44f, h * 0.2f}, w * 0.16f), p.fill,
                             p.outline, o);
             c.Paint(Sdf::RoundBox({w * 0.32f, h * 0.8f}, {w * 0.05f, h * 0.14f}, w * 0.02f), Lighter(p.fill, 0.3f));
             c.Paint(Sdf::RoundBox({w * 0.68f, h * 0.8f}, {w * 0.05f, h * 0.14f}, w * 0.02f), Lighter(p.fill, 0.3f));
             // The head covers the upper edge of the shoulders; eyes, mouth and cheeks follow on
             // top of it.
             c.PaintOutlined(Sdf::Circle({w * 0.5f, h * 0.45f}, w * 0.3f), skin, p.outline, o);
             c.Paint(Sdf::Circle({w * 0.38f, h * 0.45f}, w * 0.045f), p.outline);
             c.Paint(Sdf::Circle({w * 0.62f, h * 0.45f}, w * 0.045f), p.outline);
             // The glints are shifted to the right and upwards by the same amount in both eyes, as
             // if lit from one side.
             c.Paint(Sdf::Circle({w * 0.39f, h * 0.435f}, w * 0.015f), Color::White());
             c.Paint(Sdf::Circle({w * 0.63f, h * 0.435f}, w * 0.015f), Color::White());
             // The smile is what remains of a circle after the same circle, moved up by 0.05 of
             // the height, is cut away: a crescent that is thickest at the bottom.
             c.Paint(Sdf::Subtract(Sdf::Circle({w * 0.5f, h * 0.52f}, w * 0.13f),
                                   Sdf::Circle({w * 0.5f, h * 0.47f}, w * 0.13f)),
                     p.outline);
             c.Paint(Sdf::Circle({w * 0.3f, h * 0.53f}, w * 0.05f), Lighter(Color(0.95f, 0.45f, 0.4f), 0.3f));
             c.Paint(Sdf::Circle({w * 0.7f, h * 0.53f}, w * 0.05f), Lighter(Color(0.95f, 0.45f, 0.4f), 0.3f));
             // The dome is a circle cut off level by a box that ends at 0.36 of the height. The
             // brim spans 0.32 to 0.38, so it overlaps that cut, and joining them gives the hat
             // one outline. It is painted after the face to cover the forehead.
             auto hat = Sdf::Union(Sdf::Intersect(Sdf::Circle({w * 0.5f, h * 0.36f}, w * 0.31f),
                                                  Sdf::RoundBox({w * 0.5f, h * 0.2f}, {w * 0.4f, h * 0.16f}, 0)),
                                   Sdf::RoundBox({w * 0.5f, h * 0.35f}, {w * 0.4f, h * 0.03f}, h * 0.02f));
             c.PaintOutlined(hat, p.shade, p.outline, o);
             c.Paint(Sdf::RoundBox({w * 0.5f, h * 0.17f}, {w * 0.04f, h * 0.1f}, w * 0.02f), Lighter(p.shade, 0.4f));
         }},
        // A pointing hand, finger up.
        {"hand",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // Finger and fist are joined first, so no line separates them where the finger's
             // lower end at half the height runs into the fist.
             auto hand = Sdf::Union(Sdf::Capsule({w * 0.42f, h * 0.14f}, {w * 0.42f, h * 0.5f}, w * 0.11f),
                                    Sdf::RoundBox({w * 0.52f, h * 0.7f}, {w * 0.3f, h * 0.2f}, w * 0.14f));
             c.PaintOutlined(hand, p.accent, p.outline, o);
             // The cuff begins at 0.87 of the height and the fist ends at 0.9, so painting the
             // cuff second hides the lower edge of the fist.
             c.PaintOutlined(Sdf::RoundBox({w * 0.52f, h * 0.93f}, {w * 0.24f, h * 0.06f}, w * 0.03f), p.fill,
                             p.outline, o);
         }},
        // A downward chevron: "tap to go on".
        {"arrow",
         [](Canvas& c, const Palette& p, float w, float h, float o) {
             // Both upper corners are at 0.2 of the height and the tip at 0.85; as y grows
             // downwards, the shape points down.
             c.PaintOutlined(Sdf::Polygon({{w * 0.08f, h * 0.2f}, {w * 0.92f, h * 0.2f}, {w * 0.5f, h * 0.85f}}),
                             p.fill, p.outline, o);
         }},
    };
    return shapes;
}

}  // namespace

// Returns false for a name that is not in the table and leaves the canvas untouched, which lets
// the caller report the name.
bool DrawShape(Canvas& canvas, const std::string& shape, const Palette& palette) {
    const auto& shapes = Shapes();
    auto it = shapes.find(shape);
    if (it == shapes.end()) return false;
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // The rim is 1/22 of the smaller side but at least 2 pixels: 220 gives 10, 64 gives about 2.9,
    // and 44 or less gives 2. Recipes scale this value for finer or heavier lines, so changing it
    // affects every shape that uses it.
    const float o = std::max(2.0f, std::min(w, h) / 22.0f);
    it->second(canvas, palette, w, h, o);
    return true;
}

const char* ShapeNames() {
    return "tree sapling stump log plank pile machine conveyor person head vehicle cart building coin gem "
           "star "
           "ticket ore crate card panel badge bar switch_on switch_off disc halves square light sparkle "
           "close "
           "ribbon coins_few "
           "coins_many "
           "gems_few gems_many bag chest cart_full gear clipboard";
}

}  // namespace ArtGen
