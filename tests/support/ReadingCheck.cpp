#include "support/ReadingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <tuple>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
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

// A graphic as the screen draws it.
struct Drawn {
    const Engine::GameObject* object = nullptr;
    const Engine::UI::Graphic* graphic = nullptr;
    std::string path;
    const Engine::UI::Text* text = nullptr;
    const Engine::UI::Image* image = nullptr;
    bool icon = false;
    bool skeleton = false;
    const Engine::UI::Canvas* canvas = nullptr;  // the sorting root it is painted in
    int depth = 0;
    std::vector<RectInt> boxes;  // glyphs (texts) or the opaque part of the picture (images), screen pixels
    RectInt bounds;
    RectInt rect;           // its rectangle (where a tap lands), screen pixels, clipped as drawn
    float smallest = 0.0f;  // the smallest glyph, screen pixels
    std::vector<InkPixel> ink;
    Engine::DrawList items;  // what an image draws, to paint it alone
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

// Glows and light rays shine behind things: neither icons nor frames.
bool Shines(const Engine::UI::Image& image) {
    const auto& sprite = image.sprite();
    if (!sprite) return false;
    const std::string& name = sprite->name();
    return name.find("glow") != std::string::npos || name.find("light") != std::string::npos;
}

// An image counts as an icon when it is drawn whole from a sprite: panels, bars and frames are sliced,
// tiled or filled, and flat colours come from the white sprite.
bool IsIcon(const Engine::UI::Image& image) {
    const auto& sprite = image.sprite();
    if (!sprite || image.type() != Engine::UI::Image::Type::Simple || Shines(image)) return false;
    return sprite->name().find("white") == std::string::npos;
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

// Every text and image of the window the screen draws, in painting order.
std::vector<Drawn> DrawnGraphics(const Engine::GameObject& root) {
    std::vector<Engine::UI::Graphic*> graphics;
    root.GetComponentsInChildren<Engine::UI::Graphic>(graphics);
    const RectInt screen{0, 0, Engine::Screen::width(), Engine::Screen::height()};
    std::vector<Drawn> out;
    Engine::DrawList scratch;
    for (Engine::UI::Graphic* g : graphics) {
        auto* text = dynamic_cast<Engine::UI::Text*>(g);
        auto* image = dynamic_cast<Engine::UI::Image*>(g);
        // A skeleton (the guide's hand, a character) is a picture drawn whole, as an icon is.
        const bool skeleton = dynamic_cast<Engine::UI::SkeletonGraphic*>(g) != nullptr;
        if (!text && !image && !skeleton) continue;
        if (text && text->text().empty()) continue;
        Engine::UI::UIDrawContext ctx{scratch, screen, screen, {}, 1.0f};
        if (!Draws(*g, ctx)) continue;
        scratch.Clear();
        g->Draw(ctx);
        Drawn d;
        d.object = g->gameObject();
        d.graphic = g;
        d.path = PathOf(d.object, &root);
        d.text = text;
        d.image = image;
        d.icon = (image && IsIcon(*image)) || skeleton;
        d.skeleton = skeleton;
        d.canvas = g->canvas()->sortingRoot();
        d.depth = g->depth();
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
        if (const auto* rt = Engine::UI::RectTransform::Of(d.object)) {
            const auto corners = rt->GetWorldCorners();
            float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
            for (const Engine::Vector3& c : corners) {
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
            }
            const Engine::Rect world{x0, y0, x1 - x0, y1 - y0};
            d.rect = PixelBounds(ctx.worldToPixels, world).Intersect(ctx.clip);
        }
        if (text) {
            const Engine::Affine2D toPixels =
                ctx.worldToPixels * Engine::Affine2D::FromMatrix(text->transform()->localToWorldMatrix());
            const float scale = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
            d.smallest = 1e30f;
            for (const Engine::TextGlyph& glyph : text->layout().glyphs)
                d.smallest = std::min(d.smallest, glyph.size * scale);
        } else {
            d.items = scratch;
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

// What one pass of the check looks at: the window's drawn graphics, and where to write what it finds.
struct Pass {
    const std::vector<Drawn>& drawn;
    const ReadingCheck::Options& options;
    std::string at;  // "WindowID_Shop: "
    std::vector<std::string>& problems;
    void Report(const std::string& what) const { problems.push_back(at + what); }
};

// Whether `a` is painted before `b` (so `b` lies over it).
bool Before(const Drawn& a, const Drawn& b) {
    if (a.canvas == b.canvas) return a.depth < b.depth;
    return a.canvas->sortingOrder() < b.canvas->sortingOrder();
}

RectInt Grown(const RectInt& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool Inside(const RectInt& inner, const RectInt& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// Texts running into other texts or into icons.
void Overlaps(const Pass& pass) {
    const std::vector<Drawn>& drawn = pass.drawn;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& a = drawn[i];
            const Drawn& b = drawn[j];
            if (!(a.text || a.icon) || !(b.text || b.icon) || (!a.text && !b.text)) continue;
            if (Above(a.object, b.object) || Above(b.object, a.object)) continue;
            if (const int by = Overlap(a, b); by >= 2)
                pass.Report(Quoted(a) + " runs into " + Quoted(b) + " by " + std::to_string(by) + " px");
        }
}

// Values read before their labels in right-to-left rows.
void RightToLeftRows(const Pass& pass) {
    std::vector<RtlReadingOrder::DrawnText> texts;
    for (const Drawn& d : pass.drawn)
        if (d.text) texts.push_back({d.object, d.text->text(), d.bounds, Quoted(d)});
    for (std::string& p : RtlReadingOrder::Check(texts, pass.at)) pass.problems.push_back(std::move(p));
}

// Texts drawn too small, or squeezed by best fit below their share of the size they ask for.
void Sizes(const Pass& pass) {
    if (!pass.options.sizes) return;
    for (const Drawn& d : pass.drawn) {
        if (!d.text) continue;
        const float asked = static_cast<float>(d.text->resizeTextForBestFit() ? d.text->resizeTextMaxSize()
                                                                              : d.text->fontSize());
        const float used = d.text->layout().fontSize;
        if (d.smallest < ReadingCheck::kMinPixels - 0.5f || used < ReadingCheck::kMinShare * asked - 0.5f)
            pass.Report(Quoted(d) + " is drawn at " + std::to_string(std::lround(d.smallest)) + " px (" +
                        std::to_string(std::lround(used)) + " of its " + std::to_string(std::lround(asked)) +
                        ")");
    }
}

// Texts too faint against what the screen shows behind them.
void Contrasts(const Pass& pass) {
    const bool anyText =
        std::any_of(pass.drawn.begin(), pass.drawn.end(), [](const Drawn& d) { return d.text; });
    if (!anyText) return;
    const Frames frames = DrawFrames();
    const Engine::Image& behind = frames.behind;
    for (const Drawn& d : pass.drawn) {
        if (!d.text) continue;
        // A text fading in or out is read once it stands: its contrast counts only at full strength.
        const float alpha =
            (d.text->color() * d.text->rendererColor()).a * Engine::UI::CanvasGroup::GroupAlpha(d.object);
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
        if (contrast < ReadingCheck::kMinContrast) {
            const uint64_t n = ratios.size();
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
            pass.Report(Quoted(d) + " stands out by " + ratio + ":1 only, " + Hex(d.ink.front().color) +
                        " on " +
                        Hex(Engine::PackRGBA(static_cast<uint32_t>(r / n), static_cast<uint32_t>(g / n),
                                             static_cast<uint32_t>(b / n), 255)));
        }
    }
}

// Characters that glue the characters beside them into one word: a line never starts next to one.
bool Glue(char32_t c) {
    return c == 0x00A0 || c == 0x202F || c == 0x2060 || c == 0xFEFF || c == 0x200D;
}

// Where words start and end in `text` (ICU's word boundaries in the language, dictionaries for the
// scripts written without blanks), as a mask over its characters and its end.
std::vector<bool> WordEdges(const std::u32string& text, const std::string& language) {
    std::vector<bool> edge(text.size() + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, status));
    const icu::UnicodeString u = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                               static_cast<int32_t>(text.size()));
    if (U_FAILURE(status) || !words) return std::vector<bool>(text.size() + 1, true);
    words->setText(u);
    for (int32_t b = words->first(); b != icu::BreakIterator::DONE; b = words->next())
        edge[static_cast<size_t>(u.countChar32(0, b))] = true;
    edge.back() = true;
    return edge;
}

// Lines a text breaks inside a word at ("Holzfällergewi/nn"): a word is what ICU's word boundaries of
// the shown language part, and a no-break space or a joiner keeps the characters beside it in one.
void WordBreaks(const Pass& pass) {
    for (const Drawn& d : pass.drawn) {
        if (!d.text) continue;
        const Engine::TextLayoutResult& laid = d.text->layout();
        const std::u32string& t = laid.text;
        const std::string language =
            d.text->language().empty() ? Engine::TextLayout::defaultLanguage() : d.text->language();
        std::vector<bool> edge;
        // A word ends where ICU's boundaries say, unless glue holds the characters on both sides.
        const auto wordEdge = [&](size_t i) {
            return edge[i] && (i == 0 || i == t.size() || (!Glue(t[i - 1]) && !Glue(t[i])));
        };
        for (const Engine::TextLine& line : laid.lines) {
            const size_t at = static_cast<size_t>(line.start);
            if (at == 0 || at >= t.size() || t[at - 1] == U'\n') continue;
            if (edge.empty()) edge = WordEdges(t, language);
            if (wordEdge(at)) continue;
            size_t from = at - 1, to = at + 1;
            while (from > 0 && !wordEdge(from)) --from;
            while (to < t.size() && !wordEdge(to)) ++to;
            const std::u32string shown = t.substr(from, at - from) + U"/" + t.substr(at, to - at);
            pass.Report(Quoted(d) + " breaks inside a word: \"" + Engine::RichText::EncodeUtf8(shown) + "\"");
        }
    }
}

// Texts that show a placeholder of a format left unfilled ("{0}", "{1:F2}", "%s").
void Placeholders(const Pass& pass) {
    static const std::regex placeholder(R"(\{\d+(,-?\d+)?(:[^{}]*)?\}|%[sd@])");
    for (const Drawn& d : pass.drawn) {
        if (!d.text) continue;
        std::smatch m;
        if (std::regex_search(d.text->text(), m, placeholder))
            pass.Report(Quoted(d) + " shows the placeholder " + m.str() + " unfilled");
    }
}

// Whether two painted pixels are the same colour (antialiased rims are not).
bool Near(uint32_t a, uint32_t b) {
    const auto diff = [](uint32_t x, uint32_t y) { return x > y ? x - y : y - x; };
    return diff(Engine::PixelR(a), Engine::PixelR(b)) <= 24 &&
           diff(Engine::PixelG(a), Engine::PixelG(b)) <= 24 &&
           diff(Engine::PixelB(a), Engine::PixelB(b)) <= 24 &&
           diff(Engine::PixelA(a), Engine::PixelA(b)) <= 24;
}

// The inside of a frame as painted, around a point of it: the frame alone, walked from each of its edges
// through the point until the paint is the colour at the point (past its rim, outline and border).
// Empty when the point shows none of the frame.
RectInt FrameInside(const Drawn& frame, int x, int y) {
    static Engine::Image paint;
    static Engine::SoftwareRasterizer rasterizer;
    if (paint.width() != Engine::Screen::width() || paint.height() != Engine::Screen::height())
        paint = Engine::Image(Engine::Screen::width(), Engine::Screen::height());
    const RectInt b = frame.bounds.Intersect({0, 0, paint.width(), paint.height()});
    if (b.empty()) return {};
    for (int py = b.y; py < b.yMax(); ++py) std::fill(paint.row(py) + b.x, paint.row(py) + b.xMax(), 0u);
    rasterizer.Draw(frame.items, paint);
    x = std::clamp(x, b.x, b.xMax() - 1);
    y = std::clamp(y, b.y, b.yMax() - 1);
    const uint32_t fill = paint.At(x, y);
    if (Engine::PixelA(fill) < 128) return {};
    int x0 = b.x, x1 = b.xMax() - 1, y0 = b.y, y1 = b.yMax() - 1;
    while (x0 < x && !Near(paint.At(x0, y), fill)) ++x0;
    while (x1 > x && !Near(paint.At(x1, y), fill)) --x1;
    while (y0 < y && !Near(paint.At(x, y0), fill)) ++y0;
    while (y1 > y && !Near(paint.At(x, y1), fill)) --y1;
    return {x0, y0, x1 + 1 - x0, y1 + 1 - y0};
}

// Texts whose glyphs leave the frame painted behind them (the plate, box or button they stand on), or
// sit on its outline: the frame is the topmost image behind the text's middle.
void PastFrames(const Pass& pass) {
    const RectInt screen{0, 0, Engine::Screen::width(), Engine::Screen::height()};
    for (const Drawn& d : pass.drawn) {
        if (!d.text || d.ink.empty()) continue;
        RectInt ink;
        for (const InkPixel& p : d.ink) ink = Union(ink, RectInt{p.x, p.y, 1, 1});
        const int cx = ink.x + ink.width / 2, cy = ink.y + ink.height / 2;
        const Drawn* frame = nullptr;
        for (const Drawn& f : pass.drawn) {
            if (!f.image || Shines(*f.image) || !Before(f, d)) continue;
            if (cx < f.bounds.x || cy < f.bounds.y || cx >= f.bounds.xMax() || cy >= f.bounds.yMax())
                continue;
            // The screen's veils and backdrops frame everything.
            if (f.bounds.width >= screen.width * 9 / 10 && f.bounds.height >= screen.height * 9 / 10)
                continue;
            if (!frame || Before(*frame, f)) frame = &f;
        }
        if (!frame) continue;
        const RectInt inside = FrameInside(*frame, cx, cy);
        if (inside.empty()) continue;
        int past = 0;
        for (const InkPixel& p : d.ink)
            past = std::max(
                {past, inside.x - p.x, p.x + 1 - inside.xMax(), inside.y - p.y, p.y + 1 - inside.yMax()});
        if (past >= 1)
            pass.Report(Quoted(d) + " runs past its frame " + frame->path + " by " + std::to_string(past) +
                        " px");
    }
}

// The largest overlap of a drawn thing's boxes with a rectangle, as its smaller side.
int Overlap(const Drawn& a, const RectInt& r) {
    int most = 0;
    for (const RectInt& p : a.boxes) {
        const RectInt i = p.Intersect(r);
        most = std::max(most, std::min(i.width, i.height));
    }
    return most;
}

// Anything of the window drawn over a control a player taps (its rectangle, where taps land), reaching
// past it (a label or icon drawn inside a button is its own), and texts running under one.
void CoveredControls(const Pass& pass, const Engine::GameObject& root) {
    if (!pass.options.controls) return;
    std::vector<Engine::UI::Selectable*> controls;
    root.GetComponentsInChildren<Engine::UI::Selectable>(controls);
    for (const Engine::UI::Selectable* control : controls) {
        if (!control->isActiveAndEnabled() || !control->IsInteractable()) continue;
        const Engine::UI::Graphic* target = control->targetGraphic();
        if (!target) target = control->gameObject()->GetComponent<Engine::UI::Graphic>();
        const auto c = std::find_if(pass.drawn.begin(), pass.drawn.end(),
                                    [&](const Drawn& d) { return d.graphic == target; });
        if (c == pass.drawn.end() || c->rect.empty()) continue;
        const Engine::GameObject* own = control->gameObject();
        for (const Drawn& g : pass.drawn) {
            if (&g == &*c || g.object == own || Above(own, g.object)) continue;
            if (Inside(g.bounds, Grown(c->rect, 1))) continue;
            if (g.skeleton) continue;  // the guide's hand points at the control it lies on
            const int by = Overlap(g, c->rect);
            if (by < 2) continue;
            if (Before(*c, g))
                pass.Report(Quoted(g) + " is drawn over the control " + c->path + " by " +
                            std::to_string(by) + " px");
            else if (g.text)
                pass.Report(Quoted(g) + " runs under the control " + c->path + " by " + std::to_string(by) +
                            " px");
        }
    }
}

}  // namespace

std::vector<std::string> ReadingCheck::Check(const Engine::GameObject& root, const std::string& where,
                                             Options options) {
    Engine::UI::Canvas::ForceUpdateCanvases();
    const std::vector<Drawn> drawn = DrawnGraphics(root);
    std::vector<std::string> problems;
    const Pass pass{drawn, options, where + ": ", problems};
    Overlaps(pass);
    RightToLeftRows(pass);
    Sizes(pass);
    Contrasts(pass);
    WordBreaks(pass);
    Placeholders(pass);
    PastFrames(pass);
    CoveredControls(pass, root);
    return problems;
}

}  // namespace TestSupport
