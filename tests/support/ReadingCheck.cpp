#include "support/ReadingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "support/RtlReadingOrder.h"

namespace TestSupport {

namespace {

using Engine::RectInt;

// A glyph pixel three quarters covered or more (its antialiased rim left out), with the premultiplied
// colour its glyph is drawn in.
struct InkPixel {
    int x, y;
    uint32_t color;
};

// A text or an icon as the screen draws it.
struct Drawn {
    const Engine::GameObject* object = nullptr;
    std::string path;
    const Engine::UI::Text* text = nullptr;
    std::vector<RectInt> boxes;  // glyphs (texts) or the opaque part of the picture (icons), screen pixels
    RectInt bounds;
    float smallest = 0.0f;  // the smallest glyph, screen pixels
    std::vector<InkPixel> ink;
};

std::string PathOf(const Engine::GameObject* go, const Engine::GameObject* root) {
    std::string path = go->name();
    for (const Engine::GameObject* p = go->parent(); p && p != root; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

RectInt Union(const RectInt& a, const RectInt& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

RectInt PixelBounds(const Engine::Affine2D& toPixels, const Engine::Rect& world) {
    const Engine::Vector2 c[4] = {toPixels.Apply(world.min()), toPixels.Apply({world.xMin(), world.yMax()}),
                                  toPixels.Apply(world.max()), toPixels.Apply({world.xMax(), world.yMin()})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Engine::Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

// The texels of a texture's region whose alpha shows (above an eighth), as a box of that region's
// texels; empty when none does.
RectInt OpaqueTexels(const Engine::Texture& t, int tx0, int ty0, int tx1, int ty1) {
    static std::map<std::tuple<uint64_t, uint32_t, int, int, int, int>, RectInt> known;
    const auto key = std::make_tuple(t.id(), t.version(), tx0, ty0, tx1, ty1);
    if (auto it = known.find(key); it != known.end()) return it->second;
    int x0 = tx1, y0 = ty1, x1 = tx0, y1 = ty0;
    const Engine::Image& px = t.pixels();
    for (int y = std::max(ty0, 0); y < std::min(ty1, px.height()); ++y)
        for (int x = std::max(tx0, 0); x < std::min(tx1, px.width()); ++x)
            if (Engine::PixelA(px.At(x, y)) > 32) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    const RectInt r = x1 > x0 ? RectInt{x0 - tx0, y0 - ty0, x1 - x0, y1 - y0} : RectInt{};
    return known.emplace(key, r).first->second;
}

// The screen box of what a picture's draw item shows: its quad, narrowed to the opaque texels.
RectInt PictureBox(const Engine::DrawList& list, const Engine::DrawItem& item) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
    for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
        const Engine::DrawVertex& v = list.vertices()[list.indices()[i]];
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
    }
    if (item.kind == Engine::DrawKind::Rect) {
        x0 = item.x0, y0 = item.y0, x1 = item.x1, y1 = item.y1;
        u0 = std::min(item.u0, item.u1), u1 = std::max(item.u0, item.u1);
        v0 = std::min(item.v0, item.v1), v1 = std::max(item.v0, item.v1);
    }
    if (!(x1 > x0 && y1 > y0)) return {};
    RectInt box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                static_cast<int>(std::ceil(x1) - std::floor(x0)),
                static_cast<int>(std::ceil(y1) - std::floor(y0))};
    const Engine::Texture* t = item.texture;
    if (t && t->format() == Engine::TextureFormat::RGBA32 && u1 > u0 && v1 > v0) {
        const int tx0 = static_cast<int>(std::floor(u0 * t->width())),
                  tx1 = static_cast<int>(std::ceil(u1 * t->width()));
        const int ty0 = static_cast<int>(std::floor(v0 * t->height())),
                  ty1 = static_cast<int>(std::ceil(v1 * t->height()));
        const RectInt o = OpaqueTexels(*t, tx0, ty0, tx1, ty1);
        if (o.empty()) return {};
        const float sx = (x1 - x0) / static_cast<float>(tx1 - tx0),
                    sy = (y1 - y0) / static_cast<float>(ty1 - ty0);
        // Mirrored coordinates flip the texels' side.
        const bool flipX = item.kind == Engine::DrawKind::Rect && item.u0 > item.u1;
        const bool flipY = item.kind == Engine::DrawKind::Rect && item.v0 > item.v1;
        const float ox = flipX ? static_cast<float>(tx1 - tx0 - o.xMax()) : static_cast<float>(o.x);
        const float oy = flipY ? static_cast<float>(ty1 - ty0 - o.yMax()) : static_cast<float>(o.y);
        box = {static_cast<int>(std::floor(x0 + ox * sx)), static_cast<int>(std::floor(y0 + oy * sy)),
               static_cast<int>(std::ceil(o.width * sx)), static_cast<int>(std::ceil(o.height * sy))};
    }
    return box.Intersect(item.clip);
}

// An image counts as an icon when it is drawn whole from a sprite: panels, bars and frames are sliced,
// tiled or filled, flat colours come from the white sprite, and glows and light rays shine behind things.
bool IsIcon(const Engine::UI::Image& image) {
    const auto& sprite = image.sprite();
    if (!sprite || image.type() != Engine::UI::Image::Type::Simple) return false;
    const std::string& name = sprite->name();
    for (const char* effect : {"white", "glow", "light"})
        if (name.find(effect) != std::string::npos) return false;
    return true;
}

bool Draws(const Engine::UI::Graphic& g, Engine::UI::UIDrawContext& ctx) {
    if (!g.isActiveAndEnabled() || !g.canvas()) return false;
    Engine::UI::Canvas* canvas = g.canvas()->sortingRoot();
    if (!canvas) return false;
    canvas->drawOrder();  // brings the depths up to date
    if (g.depth() < 0) return false;
    ctx.worldToPixels = canvas->WorldToPixels(ctx.screen.height);
    ctx.alpha = Engine::UI::CanvasGroup::GroupAlpha(g.gameObject());
    if (ctx.alpha <= 0.0f || (g.color() * g.rendererColor()).a <= 0.0f) return false;
    ctx.clip = ctx.screen;
    if (auto* mg = dynamic_cast<const Engine::UI::MaskableGraphic*>(&g); mg && mg->maskable()) {
        Engine::Rect clipWorld;
        if (Engine::UI::RectMask2D::ClipRectFor(g.gameObject(), clipWorld)) {
            ctx.clip = ctx.screen.Intersect(PixelBounds(ctx.worldToPixels, clipWorld));
            if (ctx.clip.empty()) return false;
        }
    }
    return true;
}

std::vector<Drawn> DrawnTextsAndIcons(const Engine::GameObject& root) {
    std::vector<Engine::UI::Graphic*> graphics;
    root.GetComponentsInChildren<Engine::UI::Graphic>(graphics);
    const RectInt screen{0, 0, Engine::Screen::width(), Engine::Screen::height()};
    std::vector<Drawn> out;
    Engine::DrawList scratch;
    for (Engine::UI::Graphic* g : graphics) {
        auto* text = dynamic_cast<Engine::UI::Text*>(g);
        auto* image = dynamic_cast<Engine::UI::Image*>(g);
        if (!text && !(image && IsIcon(*image))) continue;
        if (text && text->text().empty()) continue;
        Engine::UI::UIDrawContext ctx{scratch, screen, screen, {}, 1.0f};
        if (!Draws(*g, ctx)) continue;
        scratch.Clear();
        g->Draw(ctx);
        Drawn d;
        d.object = g->gameObject();
        d.path = PathOf(d.object, &root);
        d.text = text;
        for (const Engine::DrawItem& item : scratch.items()) {
            const bool glyph = item.texture && item.texture->format() == Engine::TextureFormat::Alpha8;
            RectInt box;
            if (glyph && item.kind == Engine::DrawKind::Rect) {
                box = RectInt{static_cast<int>(item.x0), static_cast<int>(item.y0),
                              static_cast<int>(item.x1 - item.x0), static_cast<int>(item.y1 - item.y0)}
                          .Intersect(item.clip);
                const int tx = static_cast<int>(std::lround(item.u0 * item.texture->width())) -
                               static_cast<int>(item.x0);
                const int ty = static_cast<int>(std::lround(item.v0 * item.texture->height())) -
                               static_cast<int>(item.y0);
                for (int y = box.y; y < box.yMax(); ++y)
                    for (int x = box.x; x < box.xMax(); ++x)
                        if (item.texture->alpha()[static_cast<size_t>(y + ty) * item.texture->width() +
                                                  (x + tx)] >= 192)
                            d.ink.push_back({x, y, item.color});
            } else {
                box = PictureBox(scratch, item);
            }
            if (box.empty()) continue;
            d.boxes.push_back(box);
            d.bounds = Union(d.bounds, box);
        }
        if (d.boxes.empty()) continue;
        if (text) {
            const Engine::Affine2D toPixels =
                ctx.worldToPixels * Engine::Affine2D::FromMatrix(text->transform()->localToWorldMatrix());
            const float scale = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
            d.smallest = 1e30f;
            for (const Engine::TextGlyph& glyph : text->layout().glyphs)
                d.smallest = std::min(d.smallest, glyph.size * scale);
        }
        out.push_back(std::move(d));
    }
    return out;
}

bool Above(const Engine::GameObject* ancestor, const Engine::GameObject* go) {
    for (const Engine::GameObject* p = go->parent(); p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// The largest overlap of two drawn things' boxes, as its smaller side; 0 when they do not meet.
int Overlap(const Drawn& a, const Drawn& b) {
    if (a.bounds.Intersect(b.bounds).empty()) return 0;
    int most = 0;
    for (const RectInt& p : a.boxes)
        for (const RectInt& q : b.boxes) {
            const RectInt i = p.Intersect(q);
            most = std::max(most, std::min(i.width, i.height));
        }
    return most;
}

float Luminance(uint32_t p) {
    auto channel = [](uint32_t v) {
        const float c = static_cast<float>(v) / 255.0f;
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(Engine::PixelR(p)) + 0.7152f * channel(Engine::PixelG(p)) +
           0.0722f * channel(Engine::PixelB(p));
}

float Contrast(uint32_t a, uint32_t b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::string Hex(uint32_t p) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", Engine::PixelR(p), Engine::PixelG(p), Engine::PixelB(p));
    return s;
}

// The screen as drawn, and as drawn with every text left out.
struct Frames {
    Engine::Image drawn, behind;
};
Frames DrawFrames() {
    Engine::RenderSystem& render = Engine::RenderSystem::Get();
    Frames f;
    render.CaptureFrame(f.drawn);
    Engine::DrawList list = render.drawList();
    list.RemoveIf([](const Engine::DrawItem& item) {
        return item.texture && item.texture->format() == Engine::TextureFormat::Alpha8;
    });
    f.behind = Engine::Image(f.drawn.width(), f.drawn.height(), Engine::PackRGBA(0, 0, 0, 255));
    static Engine::SoftwareRasterizer rasterizer;
    rasterizer.Draw(list, f.behind);
    return f;
}

std::string Quoted(const Drawn& d) {
    return d.text ? d.path + " '" + d.text->text() + "'" : d.path;
}

}  // namespace

std::vector<std::string> ReadingCheck::Check(const Engine::GameObject& root, const std::string& where,
                                             Options options) {
    Engine::UI::Canvas::ForceUpdateCanvases();
    const std::vector<Drawn> drawn = DrawnTextsAndIcons(root);
    std::vector<std::string> problems;
    const std::string at = where + ": ";

    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& a = drawn[i];
            const Drawn& b = drawn[j];
            if (!a.text && !b.text) continue;
            if (Above(a.object, b.object) || Above(b.object, a.object)) continue;
            if (const int by = Overlap(a, b); by >= 2)
                problems.push_back(at + Quoted(a) + " runs into " + Quoted(b) + " by " + std::to_string(by) +
                                   " px");
        }

    std::vector<RtlReadingOrder::DrawnText> texts;
    for (const Drawn& d : drawn)
        if (d.text) texts.push_back({d.object, d.text->text(), d.bounds, Quoted(d)});
    for (std::string& p : RtlReadingOrder::Check(texts, at)) problems.push_back(std::move(p));

    const bool anyText = std::any_of(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.text; });
    const Frames frames = anyText ? DrawFrames() : Frames{};
    const Engine::Image& behind = frames.behind;
    for (const Drawn& d : drawn) {
        if (!d.text) continue;
        // A text fading in or out is read once it stands: its contrast counts only at full strength.
        const float alpha =
            (d.text->color() * d.text->rendererColor()).a * Engine::UI::CanvasGroup::GroupAlpha(d.object);
        if (options.sizes) {
            const float asked = static_cast<float>(
                d.text->resizeTextForBestFit() ? d.text->resizeTextMaxSize() : d.text->fontSize());
            const float used = d.text->layout().fontSize;
            if (d.smallest < kMinPixels - 0.5f || used < kMinShare * asked - 0.5f)
                problems.push_back(at + Quoted(d) + " is drawn at " +
                                   std::to_string(std::lround(d.smallest)) + " px (" +
                                   std::to_string(std::lround(used)) + " of its " +
                                   std::to_string(std::lround(asked)) + ")");
        }
        std::vector<float> ratios;
        ratios.reserve(d.ink.size());
        uint64_t r = 0, g = 0, b = 0;
        for (const InkPixel& p : d.ink) {
            if (p.x < 0 || p.y < 0 || p.x >= behind.width() || p.y >= behind.height()) continue;
            // What the screen shows there against what it shows without the texts: veils and dims drawn
            // over the text count too.
            const uint32_t bg = behind.At(p.x, p.y);
            ratios.push_back(Contrast(frames.drawn.At(p.x, p.y), bg));
            r += Engine::PixelR(bg), g += Engine::PixelG(bg), b += Engine::PixelB(bg);
        }
        if (ratios.empty() || alpha < 0.9f) continue;
        // Nine in ten of its ink pixels must stand out: a stray edge of a picture behind does not fail it.
        const size_t tenth = ratios.size() / 10;
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(tenth), ratios.end());
        const float contrast = ratios[tenth];
        if (contrast < kMinContrast) {
            const uint64_t n = ratios.size();
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
            problems.push_back(
                at + Quoted(d) + " stands out by " + ratio + ":1 only, " + Hex(d.ink.front().color) + " on " +
                Hex(Engine::PackRGBA(static_cast<uint32_t>(r / n), static_cast<uint32_t>(g / n),
                                     static_cast<uint32_t>(b / n), 255)));
        }
    }
    return problems;
}

}  // namespace TestSupport
