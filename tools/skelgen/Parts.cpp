/*
 * Draws the picture parts that figures, vehicles, machines, trees and effects are put together
 * from, as code instead of image files. DrawParts hands one Builder to a row of group functions;
 * these call Add with a name, a canvas size, a pivot and a drawing function, and Add stores the
 * finished image. Shapes are distance functions painted one over another, so the order of calls
 * within a part decides what covers what. Parts meant to lie on top of each other, such as heads
 * and faces, must agree in size and pivot. Outfits supplies the colours for the clothing.
 */
#include "tools/skelgen/Parts.h"

#include <cmath>
#include <functional>

#include "tools/artgen/Canvas.h"

namespace SkelGen {

namespace {

using ArtGen::Canvas;
using ArtGen::Distance;
using Engine::Color;
using Engine::Vector2;
namespace Sdf = ArtGen::Sdf;

// `rgb` is packed as 0xRRGGBB; `a` is the opacity, so Hex(0, 0.25f) is black at a quarter
// strength.
Color Hex(uint32_t rgb, float a = 1.0f) {
    return Color::FromRGB(rgb).WithAlpha(a);
}
// Scales the colour and leaves the alpha alone. A factor above 1 brightens, as the truck's gates
// use it, and nothing is clamped here.
Color Darker(const Color& c, float k = 0.7f) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

const Color kInk = Hex(0x2B2420);
const Color kSkinTone = Hex(0xF2C29B);
const Color kTrouser = Hex(0x3D4A5C);
const Color kWood = Hex(0xB8743A);
const Color kWoodLight = Hex(0xE9C488);
const Color kSteel = Hex(0x9AA6B0);
const Color kLeaf = Hex(0x58B947);

// Line width in pixels for what goes through Outlined; small details call PaintOutlined themselves
// with a thinner line.
constexpr float kLine = 2.5f;

// Collects the parts in the order they are added. Names are not checked, so a name added twice
// gives two parts.
struct Builder {
    std::vector<Part> parts;
    // The pivot is given as fractions of the size, `px` from the left and `py` from the bottom,
    // while drawing coordinates count down from the top: 0.05 on a part 38 high is y 36.1. `draw`
    // runs before Add returns, so the lambdas may capture the caller's locals by reference.
    void Add(const std::string& name, int w, int h, float px, float py,
             const std::function<void(Canvas&)>& draw) {
        Canvas c(w, h);
        draw(c);
        parts.push_back({name, c.ToImage(), px, py});
    }
};

void Outlined(Canvas& c, const Distance& d, const Color& fill) {
    c.PaintOutlined(d, fill, kInk, kLine);
}

// --- people ---

void Faces(Builder& b) {
    // Eyes sit 5 pixels either side of the middle, x 18. Closed ones are short flat strokes, one
    // pixel lower than the open ones.
    auto eyes = [](Canvas& c, bool open) {
        if (open) {
            c.Paint(Sdf::Circle({13, 17}, 2.2f), kInk);
            c.Paint(Sdf::Circle({23, 17}, 2.2f), kInk);
        } else {
            c.Paint(Sdf::Capsule({10, 18}, {15, 18}, 1.2f), kInk);
            c.Paint(Sdf::Capsule({21, 18}, {26, 18}, 1.2f), kInk);
        }
    };
    // Faces use the size and pivot of "head", so that laid over it their coordinates match the
    // head's. Changing one means changing the other.
    b.Add("face", 36, 38, 0.5f, 0.05f, [&](Canvas& c) {
        eyes(c, true);
        // The smile is what remains of a circle when the same circle, moved up 3, is cut out: a
        // crescent 3 thick at its lowest point, from y 25 to 28, thinning towards the ends.
        c.Paint(Sdf::Subtract(Sdf::Circle({18, 22}, 6), Sdf::Circle({18, 19}, 6)), kInk);
    });
    b.Add("face_sleep", 36, 38, 0.5f, 0.05f, [&](Canvas& c) {
        eyes(c, false);
        c.Paint(Sdf::Circle({18, 26}, 2), kInk);
    });
    b.Add("face_angry", 36, 38, 0.5f, 0.05f, [&](Canvas& c) {
        eyes(c, true);
        // The brows drop from y 11 outside to 14 inside, which makes the frown.
        c.Paint(Sdf::Capsule({9, 11}, {16, 14}, 1.3f), kInk);
        c.Paint(Sdf::Capsule({27, 11}, {20, 14}, 1.3f), kInk);
        c.Paint(Sdf::Capsule({13, 27}, {23, 27}, 1.3f), kInk);
    });
    b.Add("face_happy", 36, 38, 0.5f, 0.05f, [&](Canvas& c) {
        eyes(c, false);
        // The circles are 4 apart here instead of 3, and larger, for a wider open mouth.
        c.Paint(Sdf::Subtract(Sdf::Circle({18, 21}, 7), Sdf::Circle({18, 17}, 7)), Hex(0xB03030));
    });
    b.Add("face_hot", 36, 38, 0.5f, 0.05f, [&](Canvas& c) {
        eyes(c, true);
        c.Paint(Sdf::Capsule({14, 27}, {22, 27}, 1.3f), kInk);
        // Circle and triangle are joined before painting, so the drop gets one line round it and
        // none across the join.
        c.PaintOutlined(Sdf::Union(Sdf::Circle({30, 12}, 3.5f), Sdf::Polygon({{27, 11}, {33, 11}, {30, 4}})),
                        Hex(0x7FD3F7), Hex(0x2A6F9A), 1.2f);
    });
}

void People(Builder& b) {
    b.Add("shadow", 64, 18, 0.5f, 0.5f, [](Canvas& c) {
        // Painted without an outline and mostly transparent, so the ground shows through.
        c.Paint(Sdf::Ellipse({32, 9}, {29, 7}), Hex(0, 0.25f));
    });
    b.Add("head", 36, 38, 0.5f, 0.05f, [](Canvas& c) { Outlined(c, Sdf::Circle({18, 19}, 16), kSkinTone); });
    // Animal heads on the same pivot, the face drawn over them: a pig with ears and a snout, a shark
    // with its fin and a pale jaw.
    b.Add("head_pig", 36, 38, 0.5f, 0.05f, [](Canvas& c) {
        const Color pink = Hex(0xF4A7B9);
        // Ears come before the head, whose circle then covers their inner corners.
        Outlined(c, Sdf::Polygon({{4, 3}, {14, 7}, {7, 15}}), Darker(pink, 0.85f));
        Outlined(c, Sdf::Polygon({{32, 3}, {22, 7}, {29, 15}}), Darker(pink, 0.85f));
        Outlined(c, Sdf::Circle({18, 21}, 15), pink);
        Outlined(c, Sdf::Ellipse({18, 29}, {7, 4.5f}), Hex(0xE8879F));
        c.Paint(Sdf::Circle({15.5f, 29}, 1.4f), kInk);
        c.Paint(Sdf::Circle({20.5f, 29}, 1.4f), kInk);
    });
    b.Add("head_shark", 36, 38, 0.5f, 0.05f, [](Canvas& c) {
        const Color fin = Hex(0x6C8FB0);
        Outlined(c, Sdf::Polygon({{12, 10}, {24, 10}, {22, 1}}), Darker(fin, 0.85f));
        Outlined(c, Sdf::Circle({18, 21}, 15), fin);
        // The jaw is the part of a smaller circle that lies below y 26. With radius 13 against the
        // head's 15 it leaves a margin of the head's colour round it.
        c.Paint(Sdf::Intersect(Sdf::Circle({18, 21}, 13), Sdf::RoundBox({18, 31}, {14, 5}, 0)),
                Hex(0xEEF3F7));
        // Each tooth hangs from the jaw's upper edge; the one at x 12 runs from 10.4 to 13.6 and
        // ends in a point at y 29.
        for (float x : {12.0f, 16.0f, 20.0f, 24.0f})
            c.Paint(Sdf::Polygon({{x - 1.6f, 26}, {x + 1.6f, 26}, {x, 29}}), Hex(0xFFFFFF));
    });
    // The guests' animals on the same pivot (the dog, monkey and chicken are the managers' below): the
    // panda's ears and eye patches, the frog's eye bumps, the alpaca's fleece and ears, the duck's bill.
    b.Add("head_panda", 36, 38, 0.5f, 0.05f, [](Canvas& c) {
        for (float x : {7.0f, 29.0f}) Outlined(c, Sdf::Circle({x, 8}, 5), Hex(0x2E2E33));
        Outlined(c, Sdf::Circle({18, 21}, 15), Hex(0xFAFAF7));
        // The patches are centred within half a pixel of the face's eyes at x 13 and 23, so the
        // eyes land on them.
        for (float x : {12.5f, 23.5f}) c.Paint(Sdf::Ellipse({x, 20}, {4, 5}), Hex(0x2E2E33));
    });
    b.Add("head_frog", 36, 38, 0.5f, 0.05f, [](Canvas& c) {
        const Color green = Hex(0x72BF4C);
        for (float x : {9.0f, 27.0f}) Outlined(c, Sdf::Circle({x, 9}, 6), green);
        Outlined(c, Sdf::Circle({18, 22}, 14), green);
        // The eyes need a second pass after the head, because its circle reaches over the lower
        // part of the bumps and would hide some of the white.
        for (float x : {9.0f, 27.0f}) {
            c.Paint(Sdf::Circle({x, 9}, 3.5f), Hex(0xFFFFFF));
            c.Paint(Sdf::Circle({x, 9}, 1.6f), kInk);
        }
    });
    b.Add("head_alpaca", 36, 38, 0.5f, 0.05f, [](Canvas& c) {
        for (float x : {6.0f, 30.0f}) Outlined(c, Sdf::Ellipse({x, 7}, {3, 7}), Hex(0xE3D0AE));
        Outlined(c, Sdf::Circle({18, 21}, 15), Hex(0xF1E3C8));
        // The fleece goes on after the head to lie over its brow; the middle tuft sits 2 higher
        // than its neighbours.
        for (float x : {11.0f, 18.0f, 25.0f})
            Outlined(c, Sdf::Circle({x, x == 18.0f ? 6.0f : 8.0f}, 5), Hex(0xFFF7EA));
    });
    b.Add("head_duck", 36, 38, 0.5f, 0.05f, [](Canvas& c) {
        Outlined(c, Sdf::Circle({18, 21}, 15), Hex(0xF6D54A));
        Outlined(c, Sdf::Ellipse({18, 29.5f}, {8, 3.5f}), Hex(0xF08A24));
    });
    Faces(b);
    // The pivot lies near the top, at y 2.2, the hip end. The arms below have theirs at the
    // shoulder end in the same way.
    b.Add("leg", 16, 44, 0.5f, 0.95f, [](Canvas& c) {
        Outlined(c, Sdf::Capsule({8, 6}, {8, 33}, 6), kTrouser);
        // The shoe is centred 1.5 to the right of the leg, so its toe points right.
        Outlined(c, Sdf::RoundBox({9.5f, 38}, {6, 4}, 3), Hex(0x4A3020));
    });
    // Three parts per outfit, named by its colour: the twelve outfits make 36 parts. A new entry
    // in Outfits needs no change here.
    for (const Outfit& o : Outfits()) {
        const Color shirt = Hex(o.shirt), hat = Hex(o.hat);
        b.Add("shirt_" + o.name, 38, 46, 0.5f, 0.08f, [&](Canvas& c) {
            Outlined(c, Sdf::RoundBox({19, 22}, {16, 20}, 8), shirt);
            c.Paint(Sdf::RoundBox({19, 36}, {15, 3}, 2), Hex(0x5A3A22));  // belt
        });
        b.Add("arm_" + o.name, 14, 40, 0.5f, 0.92f, [&](Canvas& c) {
            Outlined(c, Sdf::Capsule({7, 6}, {7, 24}, 5), Darker(shirt, 0.9f));
            Outlined(c, Sdf::Circle({7, 33}, 5), kSkinTone);
        });
        b.Add("hat_" + o.name, 42, 22, 0.5f, 0.15f, [&](Canvas& c) {
            // The box spans the whole width from y 20 down and cuts the circle to a dome from y 3
            // to 20. The brim then covers the cut and sticks out to the right, the way the shoes
            // point.
            Outlined(c, Sdf::Subtract(Sdf::Circle({21, 20}, 17), Sdf::RoundBox({21, 26}, {22, 6}, 0)), hat);
            Outlined(c, Sdf::RoundBox({28, 17}, {13, 3}, 2), Darker(hat));
        });
    }
    b.Add("helmet", 42, 24, 0.5f, 0.15f, [](Canvas& c) {
        // The same cut as for the hats, with a larger circle and no brim.
        Outlined(c, Sdf::Subtract(Sdf::Circle({21, 22}, 18), Sdf::RoundBox({21, 28}, {22, 6}, 0)),
                 Hex(0xF2C230));
        c.PaintOutlined(Sdf::Circle({21, 11}, 4), Hex(0xFFF6C0), kInk, 1.5f);
    });
}

// The guests' silhouette: the person's parts in one dark colour ("sil_"), and the same shapes grown by
// the rim's width in a light colour ("rim_"), which the silhouette's rig draws behind the whole figure, so
// a light line runs round its outline only.
void Silhouette(Builder& b) {
    const Color dark = Hex(0x2B2F3A), rim = Hex(0xFFF3B0);
    constexpr float kRim = 5.0f;
    // A part `w` by `h` with its pivot, drawn by `shape` (offset, growth) in both looks.
    auto both = [&](const std::string& name, int w, int h, float px, float py,
                    const std::function<Distance(Vector2, float)>& shape) {
        // The plain look uses no offset and no growth, so it fills the same canvas as the coloured
        // part it stands for.
        b.Add("sil_" + name, w, h, px, py, [&](Canvas& c) { c.Paint(shape({0, 0}, 0), dark); });
        // The margin is the rim's width rounded up to whole pixels, so that the grown shape still
        // fits its canvas.
        const int m = static_cast<int>(std::ceil(kRim));
        // The pivot is converted to the larger canvas so that it stays on the same point of the
        // body: for the head, (0.05 * 38 + 5) / 48 is about 0.144. Without this the rim would sit
        // off-centre behind the figure.
        b.Add("rim_" + name, w + 2 * m, h + 2 * m, (px * w + m) / (w + 2 * m), (py * h + m) / (h + 2 * m),
              [&](Canvas& c) {
                  c.Paint(shape({static_cast<float>(m), static_cast<float>(m)}, kRim), rim);
              });
    };
    // These shapes repeat the numbers of "head", "leg", the shirts and the arms in People; a
    // change there has to be made here too or the silhouette no longer fits. The growth goes into
    // radii, half sizes and corner radii alike, which keeps the rim equally wide all round.
    both("head", 36, 38, 0.5f, 0.05f, [](Vector2 o, float g) {
        return Sdf::Circle({o.x + 18, o.y + 19}, 16 + g);
    });
    both("leg", 16, 44, 0.5f, 0.95f, [](Vector2 o, float g) {
        // Limb and shoe can be one union here, since the silhouette has a single colour.
        return Sdf::Union(Sdf::Capsule({o.x + 8, o.y + 6}, {o.x + 8, o.y + 33}, 6 + g),
                          Sdf::RoundBox({o.x + 9.5f, o.y + 38}, {6 + g, 4 + g}, 3 + g));
    });
    both("shirt", 38, 46, 0.5f, 0.08f, [](Vector2 o, float g) {
        return Sdf::RoundBox({o.x + 19, o.y + 22}, {16 + g, 20 + g}, 8 + g);
    });
    both("arm", 14, 40, 0.5f, 0.92f, [](Vector2 o, float g) {
        return Sdf::Union(Sdf::Capsule({o.x + 7, o.y + 6}, {o.x + 7, o.y + 24}, 5 + g),
                          Sdf::Circle({o.x + 7, o.y + 33}, 5 + g));
    });
}

// Animal heads of the managers (the shark is the one above): the plain head's circle where it has it
// (under the same face), with the features that tell the animals apart around it.
void AnimalHeads(Builder& b) {
    constexpr int kW = 48, kH = 48;
    // The head's centre, placed so that the larger canvas still matches the plain head. The pivot
    // is at y 45.6 here and the centre 17.1 above it; on "head" they are 36.1 and 19, also 17.1
    // apart. Changing the size or the pivot means working this out again.
    const Vector2 o{24, 28.5f};
    // Positions below are offsets from the head's centre, with negative `dy` going up.
    auto at = [o](float dx, float dy) { return Vector2{o.x + dx, o.y + dy}; };
    // Radius 16, as on the plain head. Features drawn before this call end up behind the head,
    // later ones in front.
    auto head = [&](Canvas& c, const Color& fill) { Outlined(c, Sdf::Circle(o, 16), fill); };
    auto add = [&](const std::string& animal, const std::function<void(Canvas&)>& draw) {
        b.Add("head_" + animal, kW, kH, 0.5f, 0.05f, draw);
    };
    add("owl", [&](Canvas& c) {
        Outlined(c, Sdf::Polygon({at(-15, -6), at(-6, -14), at(-13, -21)}), Hex(0x7A5230));
        Outlined(c, Sdf::Polygon({at(15, -6), at(6, -14), at(13, -21)}), Hex(0x7A5230));
        head(c, Hex(0x9A6B43));
        // The discs are centred where the face has its eyes, 5 to each side and 2 above the
        // centre, so the pupils fall in their middle.
        c.PaintOutlined(Sdf::Circle(at(-5, -2), 5.5f), Hex(0xFFF4D6), kInk, 1.2f);
        c.PaintOutlined(Sdf::Circle(at(5, -2), 5.5f), Hex(0xFFF4D6), kInk, 1.2f);
        c.PaintOutlined(Sdf::Polygon({at(-2.5f, 2), at(2.5f, 2), at(0, 7)}), Hex(0xF2A23A), kInk, 1.0f);
    });
    add("giraffe", [&](Canvas& c) {
        // One offset places three features per side: at 6 the horn leans out to 7.2 and the ear
        // sits at 15. The loop comes before the head, so the ear's inner end and the horn's foot
        // are covered.
        for (float x : {-6.0f, 6.0f}) {
            Outlined(c, Sdf::Capsule(at(x, -12), at(x * 1.2f, -22), 2.2f), Hex(0xE0B040));
            Outlined(c, Sdf::Circle(at(x * 1.2f, -23), 3.2f), Hex(0x8A5A2A));
            Outlined(c, Sdf::Ellipse(at(x * 2.5f, -9), {5, 2.8f}), Hex(0xE8BE50));
        }
        head(c, Hex(0xF2C94C));
        for (Vector2 d : {Vector2{-10, 4}, Vector2{10, -7}, Vector2{9, 8}, Vector2{-8, -9}})
            c.Paint(Sdf::Circle(at(d.x, d.y), 3.2f), Hex(0xB7782E));
        c.Paint(Sdf::Ellipse(at(0, 8), {8, 5}), Hex(0xF7E2A8));
    });
    add("goose", [&](Canvas& c) {
        head(c, Hex(0xF7F7F2));
        // The beak points right and its tip reaches x 47 of a canvas 48 wide, so it has no room to
        // grow.
        Outlined(c, Sdf::Polygon({at(11, -1), at(23, 3), at(11, 7)}), Hex(0xF28A1E));
        c.Paint(Sdf::Capsule(at(12, 3), at(21, 3), 0.8f), Hex(0xB0600E));
    });
    add("dog", [&](Canvas& c) {
        head(c, Hex(0xD9A066));
        // The ears are painted after the head to hang over its sides, unlike the monkey's, which
        // stick out from behind.
        Outlined(c, Sdf::Ellipse(at(-15, 2), {5, 10}), Hex(0x7A4A28));
        Outlined(c, Sdf::Ellipse(at(15, 2), {5, 10}), Hex(0x7A4A28));
        c.Paint(Sdf::Ellipse(at(0, 7), {8, 6}), Hex(0xF2D2A8));
        c.Paint(Sdf::Ellipse(at(0, 1.5f), {3.2f, 2.4f}), kInk);
    });
    add("toad", [&](Canvas& c) {
        Outlined(c, Sdf::Circle(at(-8, -13), 6), Hex(0x5FA84A));
        Outlined(c, Sdf::Circle(at(8, -13), 6), Hex(0x5FA84A));
        // The toad does without the shared circle: its head is wider and flatter, 19 by 15, on the
        // same centre.
        Outlined(c, Sdf::Ellipse(o, {19, 15}), Hex(0x6DBE55));
        c.Paint(Sdf::Circle(at(-8, -14), 2.4f), Hex(0xFFF6B0));
        c.Paint(Sdf::Circle(at(8, -14), 2.4f), Hex(0xFFF6B0));
        c.Paint(Sdf::Ellipse(at(0, 9), {11, 4}), Hex(0xC8E89A));
    });
    add("monkey", [&](Canvas& c) {
        Outlined(c, Sdf::Circle(at(-16, 0), 6), Hex(0x8A5A3A));
        Outlined(c, Sdf::Circle(at(16, 0), 6), Hex(0x8A5A3A));
        // The inner ears also go on before the head, which covers the part of them that reaches
        // under its edge.
        c.Paint(Sdf::Circle(at(-16, 0), 3), Hex(0xE8C49A));
        c.Paint(Sdf::Circle(at(16, 0), 3), Hex(0xE8C49A));
        head(c, Hex(0x8A5A3A));
        // Wide and tall enough to hold the eyes and mouth of the face laid over it.
        c.Paint(Sdf::Ellipse(at(0, 3), {11.5f, 10.5f}), Hex(0xF0CFA6));
    });
    add("chicken", [&](Canvas& c) {
        // The comb is three circles behind the head, the middle one 3 higher; only their tops
        // show.
        for (Vector2 d : {Vector2{-5, -15}, Vector2{0, -18}, Vector2{5, -15}})
            Outlined(c, Sdf::Circle(at(d.x, d.y), 4.2f), Hex(0xE0352B));
        head(c, Hex(0xFBFBF5));
        Outlined(c, Sdf::Polygon({at(12, 0), at(20, 3), at(12, 6)}), Hex(0xF2C230));
        Outlined(c, Sdf::Ellipse(at(12, 9.5f), {2.4f, 3.5f}), Hex(0xE0352B));
    });
}

// Tools hang from the hand: the pivot is the grip.
void Tools(Builder& b) {
    // The handle is drawn first so that the blade covers its upper end. The pivot is at y 45,
    // close to the handle's lower end.
    b.Add("axe", 22, 50, 0.5f, 0.1f, [](Canvas& c) {
        Outlined(c, Sdf::Capsule({11, 8}, {11, 46}, 2.5f), kWood);
        Outlined(c, Sdf::Polygon({{11, 3}, {21, 1}, {21, 17}, {11, 13}}), kSteel);
    });
    b.Add("axe2", 30, 52, 0.5f, 0.1f, [](Canvas& c) {
        Outlined(c, Sdf::Capsule({15, 8}, {15, 48}, 2.5f), Hex(0x7A4A22));
        Outlined(c, Sdf::Polygon({{15, 4}, {28, 1}, {28, 18}, {15, 14}}), Hex(0xD0D8E0));
        // The second blade mirrors the first about the handle at x 15: 28 becomes 2.
        Outlined(c, Sdf::Polygon({{15, 4}, {2, 1}, {2, 18}, {15, 14}}), Hex(0xD0D8E0));
    });
    // Both chainsaws share one drawing and differ in the body's colour. The body covers the near
    // end of the bar, and the pivot at x 11.2 lies within it.
    auto chainsaw = [&](const std::string& name, const Color& body) {
        b.Add(name, 56, 24, 0.2f, 0.5f, [&](Canvas& c) {
            Outlined(c, Sdf::RoundBox({38, 12}, {17, 4}, 4), kSteel);
            Outlined(c, Sdf::RoundBox({14, 12}, {12, 9}, 4), body);
            c.Paint(Sdf::Capsule({8, 4}, {20, 4}, 2), kInk);
        });
    };
    chainsaw("chainsaw", Hex(0xF28A3A));
    chainsaw("chainsaw2", Hex(0xE8C33A));
    b.Add("shovel", 18, 56, 0.5f, 0.1f, [](Canvas& c) {
        Outlined(c, Sdf::Capsule({9, 4}, {9, 40}, 2.5f), kWood);
        Outlined(c, Sdf::RoundBox({9, 47}, {7, 8}, 3), kSteel);
    });
    b.Add("can", 36, 26, 0.3f, 0.6f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({14, 15}, {10, 9}, 3), Hex(0x4FA3D8));
        Outlined(c, Sdf::Capsule({22, 14}, {34, 6}, 2.5f), Hex(0x4FA3D8));
    });
    b.Add("pickaxe", 40, 44, 0.5f, 0.1f, [](Canvas& c) {
        Outlined(c, Sdf::Capsule({20, 8}, {20, 42}, 2.5f), kWood);
        // Cutting a circle of radius 16 out of one of 18 whose centre is 6 higher leaves an arched
        // head, 8 thick over the handle and tapering to both sides.
        Outlined(c, Sdf::Subtract(Sdf::Circle({20, 18}, 18), Sdf::Circle({20, 24}, 16)), kSteel);
    });
    b.Add("knife", 14, 34, 0.5f, 0.15f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({7, 8}, {3, 6}, 2), kWood);
        Outlined(c, Sdf::Polygon({{4, 14}, {10, 14}, {7, 32}}), kSteel);
    });
}

void Cargo(Builder& b) {
    auto log = [&](const std::string& name, int w, int h, const Color& bark, const Color& end) {
        b.Add(name, w, h, 0.5f, 0.5f, [=](Canvas& c) {
            // The radius follows from the height, less 2 at top and bottom: a log 18 high gets 7.
            // Used as the corner radius too, it rounds the ends fully. Heights must stay above 4
            // to leave anything to draw.
            const float r = h * 0.5f - 2;
            Outlined(c, Sdf::RoundBox({w * 0.5f, h * 0.5f}, {w * 0.5f - 2, r}, r), bark);
            // The cut face is a narrow ellipse near the right end, so the log seems to be seen
            // slightly from that side. For "log" it is centred at x 39 and 4.2 wide each way.
            c.PaintOutlined(Sdf::Ellipse({w - r - 2.0f, h * 0.5f}, {r * 0.6f, r}), end, kInk, 1.5f);
        });
    };
    log("log", 48, 18, kWood, kWoodLight);
    log("wood", 48, 16, kWoodLight, Hex(0xF8E3B6));
    log("cargo_log", 34, 13, kWood, kWoodLight);
    log("cargo_wood", 34, 12, kWoodLight, Hex(0xF8E3B6));
    log("mach_log", 84, 24, kWood, kWoodLight);
    b.Add("plank", 50, 11, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({25, 5.5f}, {23, 4}, 1), Hex(0xEBC47E));
    });
    b.Add("strip", 40, 9, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({20, 4.5f}, {18, 3}, 1), Hex(0xD8A860));
    });
    b.Add("cargo_plank", 36, 8, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({18, 4}, {16, 3}, 1), Hex(0xEBC47E));
    });
    b.Add("cargo_strip", 28, 7, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({14, 3.5f}, {12, 2.5f}, 1), Hex(0xD8A860));
    });
    b.Add("mach_plank", 84, 12, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({42, 6}, {40, 4}, 1), Hex(0xEBC47E));
    });
    // The two ores differ in rock colour alone; the dark spots are derived from it, so another ore
    // needs just a name and a colour.
    auto ore = [&](const std::string& name, const Color& rock) {
        b.Add(name, 34, 28, 0.5f, 0.3f, [=](Canvas& c) {
            Outlined(c, Sdf::Polygon({{4, 24}, {8, 8}, {18, 3}, {29, 9}, {31, 24}}), rock);
            c.Paint(Sdf::Circle({14, 13}, 3), Darker(rock, 0.6f));
            c.Paint(Sdf::Circle({23, 17}, 2.5f), Darker(rock, 0.6f));
        });
    };
    ore("ore_tie", Hex(0x8D8D8D));
    ore("ore_tong", Hex(0xD98C4A));
    b.Add("box", 32, 28, 0.5f, 0.3f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({16, 14}, {14, 12}, 2), Hex(0xC89A5A));
        // The tape is as tall as the box and is painted without a line, so it runs across the
        // box's outline at top and bottom.
        c.Paint(Sdf::RoundBox({16, 14}, {2, 12}, 0), Hex(0x8A6A3A));
    });
    b.Add("coin", 26, 26, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::Circle({13, 13}, 11), Hex(0xFFD54F));
        c.Paint(Sdf::RoundBox({13, 13}, {2, 6}, 1), Hex(0xE0A800));
    });
}

// --- vehicles: A front (facing down the screen), B left side, C back; the right side is B mirrored ---

void Vehicles(Builder& b) {
    const Color cab = Hex(0xF28A3A), bed = Hex(0x6B4A2E), glass = Hex(0xBFE3F2), tyre = Hex(0x2F3B44);
    // The hub scales with the tyre, 3.6 for a radius of 9. Wheels are drawn last in the vehicles
    // so that they lie over the body's lower edge.
    auto wheel = [&](Canvas& c, Vector2 at, float r) {
        Outlined(c, Sdf::Circle(at, r), tyre);
        c.Paint(Sdf::Circle(at, r * 0.4f), kSteel);
    };
    b.Add("truck_A", 100, 88, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({50, 30}, {38, 22}, 8), cab);
        Outlined(c, Sdf::RoundBox({50, 26}, {28, 11}, 4), glass);
        Outlined(c, Sdf::RoundBox({50, 62}, {44, 16}, 5), Darker(cab, 0.85f));
        c.Paint(Sdf::Circle({22, 62}, 5), Hex(0xFFF6C0));
        c.Paint(Sdf::Circle({78, 62}, 5), Hex(0xFFF6C0));
        wheel(c, {18, 78}, 9);
        wheel(c, {82, 78}, 9);
    });
    b.Add("truck_C", 100, 88, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({50, 24}, {36, 18}, 6), cab);
        // The bed comes after the cab and hides its lower edge, as seen from behind: the cab
        // reaches down to y 42 and the bed starts at 36.
        Outlined(c, Sdf::RoundBox({50, 56}, {46, 20}, 4), bed);
        c.Paint(Sdf::Circle({16, 64}, 4), Hex(0xD84040));
        c.Paint(Sdf::Circle({84, 64}, 4), Hex(0xD84040));
        wheel(c, {18, 78}, 9);
        wheel(c, {82, 78}, 9);
    });
    // The side view is wider, but keeps the height and the pivot of the other two. Its larger
    // wheels are centred 2 higher, so they touch the ground at y 87 in all three views and the
    // truck does not hop when it turns.
    b.Add("truck_B", 170, 88, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({34, 42}, {28, 30}, 8), cab);  // the cab leads, on the left
        Outlined(c, Sdf::RoundBox({26, 30}, {14, 11}, 3), glass);
        Outlined(c, Sdf::RoundBox({110, 58}, {56, 14}, 3), bed);
        wheel(c, {34, 76}, 11);
        wheel(c, {100, 76}, 11);
        wheel(c, {136, 76}, 11);
    });
    b.Add("gate", 18, 34, 0.5f, 0.0f, [&](Canvas& c) {
        // A factor of 1.3 brightens the bed's colour, which sets the gate off from the bed.
        Outlined(c, Sdf::RoundBox({9, 17}, {7, 15}, 2), Darker(bed, 1.3f));
    });
    // The closed gate's size with width and height swapped. It is held at its left edge instead of
    // its bottom edge, so it extends to the right of its pivot.
    b.Add("gate_open", 34, 18, 0.0f, 0.5f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({17, 9}, {15, 7}, 2), Darker(bed, 1.3f));
    });

    const struct {
        const char* name;
        uint32_t rgb;
    } forkColours[] = {{"red", 0xD84040}, {"yellow", 0xE8C33A}, {"cyan", 0x2AB7C8}, {"blue", 0x3B6FD8}};
    // The four colours make twelve parts, three views each. The colour's name ends the part's
    // name, so a new row adds a full set.
    for (const auto& fc : forkColours) {
        const Color body = Hex(fc.rgb);
        const std::string n = fc.name;
        b.Add("fork_A_" + n, 76, 76, 0.5f, 0.05f, [&](Canvas& c) {
            Outlined(c, Sdf::RoundBox({38, 40}, {26, 24}, 6), body);
            Outlined(c, Sdf::RoundBox({38, 22}, {18, 8}, 3), glass);
            wheel(c, {16, 66}, 8);
            wheel(c, {60, 66}, 8);
        });
        b.Add("fork_C_" + n, 76, 76, 0.5f, 0.05f, [&](Canvas& c) {
            Outlined(c, Sdf::RoundBox({38, 38}, {26, 26}, 6), Darker(body, 0.85f));
            Outlined(c, Sdf::RoundBox({38, 52}, {20, 8}, 3), Hex(0x4A4A4A));  // counterweight
            wheel(c, {16, 66}, 8);
            wheel(c, {60, 66}, 8);
        });
        // The mast needs room on the left, so the body is off the middle of the canvas; the pivot
        // at 0.55, x 60.5, follows it.
        b.Add("fork_B_" + n, 110, 76, 0.55f, 0.05f, [&](Canvas& c) {
            Outlined(c, Sdf::RoundBox({62, 42}, {30, 24}, 6), body);
            Outlined(c, Sdf::RoundBox({56, 26}, {14, 10}, 3), glass);
            Outlined(c, Sdf::RoundBox({20, 36}, {4, 30}, 1), kSteel);  // the mast leads, on the left
            wheel(c, {40, 66}, 9);
            wheel(c, {86, 66}, 9);
        });
    }
    // Held at its right edge, so the blade extends left from its pivot, the side on which the mast
    // leads.
    b.Add("fork_blade", 44, 8, 1.0f, 0.5f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({22, 4}, {20, 2.5f}, 1), kSteel);
    });

    const Color van = Hex(0x3B7DD8);
    b.Add("van_A", 100, 90, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({50, 44}, {42, 36}, 8), van);
        Outlined(c, Sdf::RoundBox({50, 30}, {30, 12}, 4), glass);
        wheel(c, {18, 80}, 9);
        wheel(c, {82, 80}, 9);
    });
    b.Add("van_C", 100, 90, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({50, 44}, {42, 36}, 8), Darker(van, 0.85f));
        wheel(c, {18, 80}, 9);
        wheel(c, {82, 80}, 9);
    });
    // As with the truck, the wheels reach the same ground line in all views: 78 + 11 here and 80 +
    // 9 in front and back make 89.
    b.Add("van_B", 170, 90, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({34, 46}, {28, 28}, 8), van);
        Outlined(c, Sdf::RoundBox({26, 34}, {14, 11}, 3), glass);
        Outlined(c, Sdf::RoundBox({110, 56}, {56, 16}, 3), Hex(0x5A5A5A));
        wheel(c, {34, 78}, 11);
        wheel(c, {120, 78}, 11);
    });
    // The loads share one canvas, with the pivot on the bottom edge, so one can take another's
    // place without moving.
    b.Add("load_full", 96, 34, 0.5f, 0.0f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({48, 18}, {44, 14}, 10), Hex(0x4CAF50));
        c.Paint(Sdf::Capsule({10, 18}, {86, 18}, 1.5f), Darker(Hex(0x4CAF50)));
    });
    b.Add("load_wood", 96, 34, 0.5f, 0.0f, [&](Canvas& c) {
        // Three boards at y 8, 17 and 26, each 8 high with a gap of 1. Their half widths shrink
        // downwards, 42, 38, 34.
        for (int i = 0; i < 3; ++i)
            Outlined(c, Sdf::RoundBox({48, 8.0f + 9 * i}, {42.0f - 4 * i, 4}, 1), Hex(0xEBC47E));
    });
    b.Add("load_empty", 96, 34, 0.5f, 0.0f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({48, 28}, {44, 3}, 1), Hex(0x6B4A2E));
    });

    // Carts and trains run left and right only.
    b.Add("cart", 88, 54, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::Polygon({{6, 10}, {82, 10}, {74, 40}, {14, 40}}), Hex(0x6E6E6E));
        wheel(c, {24, 44}, 8);
        wheel(c, {64, 44}, 8);
    });
    // The ellipse is centred 2 above the bottom of the canvas, which cuts off its lower half and
    // leaves a heap with a flat base.
    b.Add("ore_pile_tie", 74, 26, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::Ellipse({37, 24}, {34, 20}), Hex(0x8D8D8D));
    });
    b.Add("ore_pile_tong", 74, 26, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::Ellipse({37, 24}, {34, 20}), Hex(0xD98C4A));
    });
    b.Add("loco", 150, 90, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({90, 50}, {54, 26}, 6), Hex(0xD84040));
        Outlined(c, Sdf::RoundBox({40, 34}, {30, 30}, 4), Hex(0xB03030));
        Outlined(c, Sdf::RoundBox({40, 26}, {16, 10}, 3), glass);
        Outlined(c, Sdf::RoundBox({120, 14}, {7, 12}, 2), kInk);
        // Drawn after the body, whose lower edge the wheels overlap.
        for (float x : {32.0f, 76.0f, 116.0f}) wheel(c, {x, 78}, 10);
    });
    b.Add("rear", 110, 76, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({55, 38}, {50, 24}, 6), Hex(0xB03030));
        for (float x : {26.0f, 84.0f}) wheel(c, {x, 64}, 10);
    });
    b.Add("wagon", 124, 60, 0.5f, 0.05f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({62, 28}, {58, 18}, 3), Hex(0x6B4A2E));
        for (float x : {26.0f, 98.0f}) wheel(c, {x, 50}, 9);
    });
}

void Machines(Builder& b) {
    b.Add("saw_table", 214, 76, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({107, 24}, {103, 12}, 4), Hex(0x6E8FA8));
        // The legs stand 87 to each side of the middle and reach 2 into the table top, so no gap
        // shows. The pivot is on the bottom edge, below the feet.
        for (float x : {20.0f, 194.0f}) Outlined(c, Sdf::RoundBox({x, 54}, {8, 20}, 2), Hex(0x4B6A82));
    });
    b.Add("saw_table_v", 150, 96, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({75, 30}, {70, 18}, 4), Hex(0x7E9A6E));
        for (float x : {16.0f, 134.0f}) Outlined(c, Sdf::RoundBox({x, 70}, {8, 24}, 2), Hex(0x5A7A4A));
    });
    b.Add("saw_blade", 66, 66, 0.5f, 0.5f, [](Canvas& c) {
        std::vector<Vector2> teeth;
        // Points 15 degrees apart, alternating between radius 25 and 31, make twelve teeth. The
        // count must stay even, or two points of equal radius would meet where the ring closes.
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 12.0f, r = (i % 2) ? 31.0f : 25.0f;
            teeth.push_back({33 + r * std::cos(a), 33 + r * std::sin(a)});
        }
        Outlined(c, Sdf::Polygon(teeth), Hex(0xD0D8E0));
        c.PaintOutlined(Sdf::Circle({33, 33}, 7), Hex(0xFFC53D), kInk, 1.5f);
    });
    b.Add("peel_base", 184, 86, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({92, 40}, {88, 36}, 8), Hex(0xA86E4A));
        Outlined(c, Sdf::RoundBox({92, 22}, {60, 10}, 4), Hex(0x7A4A2E));
    });
    // The pivot is the centre of the circle, so the drum can turn without wobbling.
    b.Add("peel_drum", 62, 62, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::Circle({31, 31}, 28), Hex(0x9AA6B0));
        // Four bars through the centre, 45 degrees apart, look like eight spokes.
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
            c.Paint(Sdf::Capsule({31 - 24 * std::cos(a), 31 - 24 * std::sin(a)},
                                 {31 + 24 * std::cos(a), 31 + 24 * std::sin(a)}, 2),
                    Hex(0x5E6A74));
        }
    });
    for (int lv = 1; lv <= 4; ++lv) {
        b.Add("plate_" + std::to_string(lv), 44, 24, 0.5f, 0.5f, [lv](Canvas& c) {
            Outlined(c, Sdf::RoundBox({22, 12}, {20, 10}, 4), Hex(0x34485C));
            // The lamps are centred as a row whatever their number: three stand at x 13, 22 and
            // 31, four run from 8.5 to 35.5. A fifth would stick out over the plate's edge.
            for (int i = 0; i < lv; ++i)
                c.Paint(Sdf::Circle({22 + (i - (lv - 1) * 0.5f) * 9.0f, 12}, 3), Hex(0xFFC53D));
        });
    }
}

void Trees(Builder& b) {
    const Color bark = Hex(0x8A5A34);
    b.Add("sapling", 36, 48, 0.5f, 0.0f, [&](Canvas& c) {
        Outlined(c, Sdf::Capsule({18, 46}, {18, 20}, 3), bark);
        Outlined(c, Sdf::Ellipse({11, 18}, {8, 5}), kLeaf);
        Outlined(c, Sdf::Ellipse({25, 12}, {8, 5}), kLeaf);
    });
    b.Add("trunk", 28, 100, 0.5f, 0.02f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({14, 50}, {10, 48}, 5), bark);
    });
    b.Add("crown_m", 74, 70, 0.5f, 0.15f, [&](Canvas& c) {
        // The circles are merged before painting, so the outline follows the whole crown and does
        // not cross its inside.
        Outlined(c, Sdf::Union(Sdf::Circle({37, 36}, 28), Sdf::Circle({22, 46}, 18)), kLeaf);
    });
    b.Add("crown_l", 124, 116, 0.5f, 0.15f, [&](Canvas& c) {
        Outlined(c,
                 Sdf::Union(Sdf::Union(Sdf::Circle({62, 48}, 44), Sdf::Circle({34, 72}, 28)),
                            Sdf::Circle({92, 74}, 28)),
                 Hex(0x3C9A33));
    });
    b.Add("stump", 44, 26, 0.5f, 0.0f, [&](Canvas& c) {
        Outlined(c, Sdf::RoundBox({22, 15}, {16, 10}, 3), bark);
        // The cut surface goes on last and covers the stump's upper edge, with a thinner line.
        c.PaintOutlined(Sdf::Ellipse({22, 7}, {15, 5}), kWoodLight, kInk, 1.5f);
    });
    b.Add("notch", 18, 14, 0.5f, 0.5f, [](Canvas& c) {
        c.Paint(Sdf::Polygon({{2, 2}, {16, 7}, {2, 12}}), kWoodLight);
    });
    b.Add("chip", 12, 10, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({6, 5}, {4, 3}, 1), kWoodLight);
    });
}

void Bubbles(Builder& b) {
    b.Add("bubble", 80, 68, 0.5f, 0.05f, [](Canvas& c) {
        // The tail is part of the same shape as the bubble, so the white runs into it without a
        // line between them. Its tip is at (34, 66), left of the middle.
        Outlined(
            c,
            Sdf::Union(Sdf::RoundBox({40, 30}, {36, 26}, 18), Sdf::Polygon({{30, 50}, {44, 50}, {34, 66}})),
            Hex(0xFFFFFF));
    });
    // A bluish ink for the unoutlined icons of this group; Outlined still draws its lines in kInk.
    const Color ink = Hex(0x34485C);
    b.Add("icon_sleep", 42, 42, 0.5f, 0.5f, [&](Canvas& c) {
        // Three letters Z, each of three strokes, shrinking from 7 to 5 as they rise to the right.
        // The first entry has to spell out std::tuple: the list's element type is deduced from it.
        for (auto [x, y, s] : {std::tuple{8.0f, 28.0f, 7.0f}, {20.0f, 18.0f, 6.0f}, {30.0f, 8.0f, 5.0f}}) {
            c.Paint(Sdf::Capsule({x, y}, {x + s, y}, 1.6f), ink);
            c.Paint(Sdf::Capsule({x + s, y}, {x, y + s}, 1.6f), ink);
            c.Paint(Sdf::Capsule({x, y + s}, {x + s, y + s}, 1.6f), ink);
        }
    });
    b.Add("icon_dream", 42, 42, 0.5f, 0.5f, [](Canvas& c) {
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, alternating between radius 18 and 8, give a star of
            // five points. Starting at -90 degrees puts the first one straight up, as y grows
            // downwards.
            const float a = -1.5708f + i * 0.6283f, r = (i % 2) ? 8.0f : 18.0f;
            star.push_back({21 + r * std::cos(a), 22 + r * std::sin(a)});
        }
        Outlined(c, Sdf::Polygon(star), Hex(0xFFD54F));
    });
    b.Add("icon_cafe", 42, 42, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({18, 26}, {11, 10}, 3), Hex(0xFFFFFF));
        // The handle is a ring cut from two circles, painted after the cup so that it overlaps the
        // cup's side.
        c.PaintOutlined(Sdf::Subtract(Sdf::Circle({31, 25}, 6), Sdf::Circle({31, 25}, 3)), Hex(0xFFFFFF),
                        kInk, 1.2f);
        c.Paint(Sdf::RoundBox({18, 18}, {9, 2}, 1), Hex(0x6B4A2E));
        c.Paint(Sdf::Capsule({14, 4}, {16, 11}, 1.3f), Hex(0x9AA6B0));
        c.Paint(Sdf::Capsule({21, 4}, {23, 11}, 1.3f), Hex(0x9AA6B0));
    });
    b.Add("icon_gear", 42, 42, 0.5f, 0.5f, [](Canvas& c) {
        std::vector<Vector2> g;
        for (int i = 0; i < 16; ++i) {
            // Sixteen points 22.5 degrees apart make eight teeth. Cutting the hole out of the
            // shape leaves it see-through and gives it an outline of its own.
            const float a = i * 0.3927f, r = (i % 2) ? 13.0f : 18.0f;
            g.push_back({21 + r * std::cos(a), 21 + r * std::sin(a)});
        }
        Outlined(c, Sdf::Subtract(Sdf::Polygon(g), Sdf::Circle({21, 21}, 5)), Hex(0x9AA6B0));
    });
    b.Add("icon_sweat", 42, 42, 0.5f, 0.5f, [](Canvas& c) {
        c.PaintOutlined(Sdf::Union(Sdf::Circle({21, 26}, 10), Sdf::Polygon({{12, 22}, {30, 22}, {21, 3}})),
                        Hex(0x7FD3F7), Hex(0x2A6F9A), 2);
    });
    b.Add("icon_whistle", 42, 42, 0.5f, 0.5f, [&](Canvas& c) {
        c.Paint(Sdf::Ellipse({13, 32}, {7, 5}), ink);
        c.Paint(Sdf::Capsule({19, 31}, {19, 7}, 1.8f), ink);
        c.Paint(Sdf::Capsule({19, 7}, {31, 12}, 2.5f), ink);
    });
    b.Add("icon_iron", 42, 42, 0.5f, 0.5f, [](Canvas& c) {
        // Same outline as the copper icon; only the colours differ, and they are those of the
        // parts "ore_tie" and "ore_tong".
        Outlined(c, Sdf::Polygon({{6, 34}, {10, 12}, {22, 6}, {36, 14}, {37, 34}}), Hex(0x8D8D8D));
    });
    b.Add("icon_copper", 42, 42, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::Polygon({{6, 34}, {10, 12}, {22, 6}, {36, 14}, {37, 34}}), Hex(0xD98C4A));
    });
    // A gold coin, face on, with its rim and a struck mark.
    b.Add("icon_coin", 48, 48, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::Circle({24, 24}, 20), Hex(0xF5B82E));
        // A ring 2 wide, from radius 13 to 15, set inside the coin's edge.
        c.Paint(Sdf::Subtract(Sdf::Circle({24, 24}, 15), Sdf::Circle({24, 24}, 13)), Hex(0xC98A12));
        c.Paint(Sdf::RoundBox({24, 24}, {3, 8}, 1.5f), Hex(0xFFE27A));
    });
    // The fertilising helicopter of the instant growth, side on, facing right, with its spray below.
    b.Add("icon_heli", 84, 64, 0.5f, 0.5f, [&](Canvas& c) {
        c.Paint(Sdf::Capsule({12, 8}, {72, 8}, 2.2f), ink);
        c.Paint(Sdf::Capsule({42, 8}, {42, 16}, 2.0f), ink);
        c.Paint(Sdf::Capsule({24, 27}, {6, 21}, 3.2f), Hex(0xE65A4F));
        c.PaintOutlined(Sdf::Circle({6, 21}, 4.5f), Hex(0xDCE3EB), ink, 1.2f);
        // The body comes after the mast and the tail so that it covers their inner ends; the
        // window and the skids follow on top of it.
        Outlined(c, Sdf::Ellipse({44, 28}, {21, 13}), Hex(0xE65A4F));
        c.PaintOutlined(Sdf::Ellipse({53, 25}, {8, 6}), Hex(0xBFE9FF), ink, 1.2f);
        c.Paint(Sdf::Capsule({34, 40}, {34, 45}, 1.6f), ink);
        c.Paint(Sdf::Capsule({52, 40}, {52, 45}, 1.6f), ink);
        c.Paint(Sdf::Capsule({28, 46}, {60, 46}, 2.0f), ink);
        for (float x : {30.0f, 40.0f, 50.0f, 60.0f}) c.Paint(Sdf::Circle({x, 56}, 2.6f), Hex(0x58B947));
    });
    // The tutorial's pointing hand on the windows: a fist with the index finger up.
    b.Add("icon_hand", 56, 64, 0.5f, 0.9f, [](Canvas& c) {
        Outlined(c, Sdf::Union(Sdf::RoundBox({28, 42}, {16, 14}, 7), Sdf::Capsule({22, 30}, {22, 6}, 6)),
                 Hex(0xFFE0C2));
    });
    // The tutorial's pointing hand on the map: a white cuff, the back of the fist and the index finger
    // pointing straight down. Its pivot is the finger's pad, the point the hand touches.
    b.Add("hand_point", 80, 114, 34.0f / 80.0f, 4.0f / 114.0f, [](Canvas& c) {
        const Color skin = Hex(0xFFE0C2), fold = Hex(0xE8B894);
        Outlined(c, Sdf::RoundBox({44, 13}, {20, 11}, 5), Hex(0xFFFFFF));
        // The thumb is painted before the fist, which hides where it joins.
        Outlined(c, Sdf::Capsule({22, 36}, {15, 56}, 7), skin);
        Outlined(c,
                 Sdf::Union(Sdf::RoundBox({44, 46}, {22, 20}, 10), Sdf::Capsule({34, 60}, {34, 103}, 8.5f)),
                 skin);
        for (float x : {46.0f, 56.0f}) c.Paint(Sdf::Capsule({x, 54}, {x, 63}, 1.4f), fold);
        c.Paint(Sdf::Capsule({30, 99}, {38, 99}, 1.2f), fold);
    });
}

void Effects(Builder& b) {
    b.Add("star", 120, 120, 0.5f, 0.5f, [](Canvas& c) {
        std::vector<Vector2> s;
        for (int i = 0; i < 16; ++i) {
            // Starts with a long ray to the right and alternates 56 and 22, which gives eight
            // rays.
            const float a = i * 0.3927f, r = (i % 2) ? 22.0f : 56.0f;
            s.push_back({60 + r * std::cos(a), 60 + r * std::sin(a)});
        }
        c.Paint(Sdf::Polygon(s), Hex(0xFFF3A0, 0.9f));
        c.Paint(Sdf::Circle({60, 60}, 20), Hex(0xFFFFFF, 0.9f));
    });
    b.Add("glow", 120, 120, 0.5f, 0.5f, [](Canvas& c) {
        // A flat ring from radius 42 to 56; the middle stays empty, so what lies behind it remains
        // visible.
        c.Paint(Sdf::Subtract(Sdf::Circle({60, 60}, 56), Sdf::Circle({60, 60}, 42)), Hex(0xFFE680, 0.8f));
    });
    b.Add("smoke", 64, 52, 0.5f, 0.5f, [](Canvas& c) {
        // The puffs are merged and painted once. Painted one by one, their overlaps would be
        // denser, about 0.98 instead of 0.85.
        c.Paint(Sdf::Union(Sdf::Union(Sdf::Circle({22, 30}, 16), Sdf::Circle({40, 26}, 18)),
                           Sdf::Circle({32, 16}, 13)),
                Hex(0xD8D8D8, 0.85f));
    });
    b.Add("gbox", 124, 100, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({62, 52}, {56, 44}, 8), Hex(0x7E57C2));
        c.Paint(Sdf::RoundBox({62, 52}, {8, 44}, 0), Hex(0xFFD54F));
    });
    b.Add("glid", 134, 36, 0.5f, 0.0f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({67, 18}, {63, 14}, 6), Hex(0x5E35B1));
        // The ribbon has the same width as the one on "gbox", and both are centred on their
        // pivots, so they line up when the two are placed at the same x. The lid stands out 7 on
        // each side.
        c.Paint(Sdf::RoundBox({67, 18}, {8, 14}, 0), Hex(0xFFD54F));
    });
    b.Add("card", 66, 88, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({33, 44}, {29, 40}, 6), Hex(0xFFFFFF));
        c.Paint(Sdf::Circle({33, 36}, 14), Hex(0x4A8FDB));
    });
    // Same drawing as "card" in other colours; a change of layout belongs in both.
    b.Add("card_gold", 66, 88, 0.5f, 0.5f, [](Canvas& c) {
        Outlined(c, Sdf::RoundBox({33, 44}, {29, 40}, 6), Hex(0xFFD54F));
        c.Paint(Sdf::Circle({33, 36}, 14), Hex(0xE0A800));
    });
}

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers into it,
// such as those from FindOutfit, stay valid. The names become parts of the part names in People.
const std::vector<Outfit>& Outfits() {
    static const std::vector<Outfit> outfits = {
        {"blue", 0x3B7DD8, 0x2B5DA8},   {"black", 0x3A3A3A, 0x222222}, {"orange", 0xF28A3A, 0xC96822},
        {"green", 0x4CAF50, 0x388E3C},  {"red", 0xD84040, 0xA82A2A},   {"purple", 0x8E5AC8, 0x6A3AA0},
        {"teal", 0x2AA7A0, 0x1A7A74},   {"brown", 0x8A5A3A, 0x6A3A22}, {"pink", 0xE57FB0, 0xC05A8A},
        {"yellow", 0xE8C33A, 0xB8962A}, {"white", 0xE4E4E4, 0xB8B8B8}, {"grey", 0x8D8D8D, 0x5E5E5E},
    };
    return outfits;
}

// Compares the exact name, case included, and gives null when there is no such outfit.
const Outfit* FindOutfit(const std::string& name) {
    for (const auto& o : Outfits())
        if (o.name == name) return &o;
    return nullptr;
}

// The parts come out in the order of these calls. The groups do not read each other's parts, so
// one can be added or moved without touching the rest.
std::vector<Part> DrawParts() {
    Builder b;
    People(b);
    Silhouette(b);
    AnimalHeads(b);
    Tools(b);
    Cargo(b);
    Vehicles(b);
    Machines(b);
    Trees(b);
    Bubbles(b);
    Effects(b);
    // A member of a local object is not moved on return by itself; without std::move the images
    // would be copied.
    return std::move(b.parts);
}

}  // namespace SkelGen
