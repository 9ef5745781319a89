// Draws the placeholder sprite atlases from a declarative list (PlaceholderArt.json):
//
//   artgen LIST OUTDIR
//
// writes OUTDIR/<atlas>.png and OUTDIR/<atlas>.json for every atlas of the list, in the form
// Engine::SpriteAtlas reads, then OUTDIR/.stamp. Each sprite entry names its sprite (with "{0}" taking
// each of `each`, "{1}" its 1-based position), a colour family, a shape, a size in pixels, an optional
// short label, pivot and nine-slice border.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/json/Json.h"
#include "engine/render/Image.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Label.h"
#include "tools/artgen/Shapes.h"

namespace {

using namespace ArtGen;
namespace Json = Engine::Json;

// Colours as written in the list, still text; Run turns them into a Palette through ParseColor
// before anything is drawn.
struct FamilyRecord {
    std::string fill, shade, outline, accent;
    // The visitor gets each JSON key with a reference to its field. The quoted key belongs to the
    // list format, so changing it changes which lists load, while renaming the C++ field does not.
    template <class V>
    void JsonFields(V& v) {
        v("fill", fill);
        v("shade", shade);
        v("outline", outline);
        v("accent", accent);
    }
};

// One entry can yield several sprites: Run draws it once per value of each, or once when each is
// empty. Size and pivot are plain vectors, so Run has to check their lengths.
struct SpriteRecord {
    std::string name;
    std::vector<Json::Value> each;
    std::string family;
    std::string shape;
    std::vector<int> size;
    std::string label;
    std::vector<float> pivot;
    int border = 0;
    // Shifts fill and shade from one value of each to the next; outline and accent stay the
    // family's.
    bool vary = false;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("each", each);
        v("family", family);
        v("shape", shape);
        v("size", size);
        v("label", label);
        v("pivot", pivot);
        v("border", border);
        v("vary", vary);
    }
};

struct AtlasRecord {
    std::string name;
    std::vector<SpriteRecord> sprites;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("sprites", sprites);
    }
};

struct ArtList {
    std::map<std::string, FamilyRecord> families;
    std::vector<AtlasRecord> atlases;
    template <class V>
    void JsonFields(V& v) {
        v("families", families);
        v("atlases", atlases);
    }
};

// A finished sprite waiting for its place in the atlas. Pack sets x and y to the corner of the
// image itself, inside its padding.
struct Drawn {
    std::string name;
    Engine::Image image;
    float pivotX = 0.5f, pivotY = 0.5f;
    int border = 0;
    int x = 0, y = 0;
};

bool ParseColor(const std::string& text, Color& out) {
    unsigned rgb = 0;
    // The length is tested before text[0] is read. #3366CC passes and is read as 0x3366CC, while
    // #36C fails and leaves out untouched.
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &rgb) != 1) return false;
    out = Color::FromRGB(rgb);
    return true;
}

std::string Substitute(std::string text, const std::string& value, int index) {
    for (auto [key, with] :
         {std::pair<std::string, std::string>{"{0}", value}, {"{1}", std::to_string(index)}}) {
        // The search resumes after the inserted text, so a value that contains its own placeholder
        // cannot loop for ever.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size()))
            text.replace(at, key.size(), with);
    }
    return text;
}

// Turns the family's colours around the hue circle a little for the n-th variant.
Color Vary(const Color& c, int n) {
    if (n <= 0) return c;
    // The step repeats every six variants: n = 1 gives 0.12, n = 5 gives 0.6, and n = 6 gives 0,
    // the original colour again.
    const float k = 0.12f * static_cast<float>(n % 6);
    // The target is the same colour with its channels moved round by one, so (1, 0, 0) at 0.12
    // becomes (0.88, 0.12, 0). A grey has equal channels and does not change.
    return Color::Lerp(c, Color{c.b, c.r, c.g, c.a}, k);
}

// Shelf packing, tallest first; returns the atlas size.
void Pack(std::vector<Drawn>& sprites, int& width, int& height) {
    constexpr int kPad = 4;  // keeps neighbours apart down to the rasterizer's smallest mip level
    int widest = 0;
    for (const auto& s : sprites) widest = std::max(widest, s.image.width() + 2 * kPad);
    // The width doubles from 256 until it holds the widest padded sprite, since a shelf could not
    // take it otherwise: a 300-pixel sprite needs 308 and gets 512.
    width = 256;
    while (width < widest) width *= 2;
    // The width grows on until its square covers the summed padded area, which keeps the sheet
    // from becoming a tall strip. This growth stops at 4096, and the height takes the rest.
    long area = 0;
    for (const auto& s : sprites)
        area += static_cast<long>(s.image.width() + 2 * kPad) * (s.image.height() + 2 * kPad);
    while (static_cast<long>(width) * width < area && width < 4096) width *= 2;
    // Sorting pointers leaves the vector in list order, which Run uses again for the frames. They
    // stay valid because nothing is added to the vector here.
    std::vector<Drawn*> order;
    for (auto& s : sprites) order.push_back(&s);
    // Stable, so sprites of equal height keep their list order and the same list packs the same
    // way again.
    std::stable_sort(order.begin(), order.end(),
                     [](const Drawn* a, const Drawn* b) { return a->image.height() > b->image.height(); });
    int x = 0, y = 0, shelf = 0;
    for (Drawn* s : order) {
        const int w = s->image.width() + 2 * kPad, h = s->image.height() + 2 * kPad;
        // A sprite that would cross the right edge opens a new shelf below the tallest of the
        // current one. At width 256, two sprites padded to 108 reach 216 and the third moves down.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        s->x = x + kPad;
        s->y = y + kPad;
        x += w;
        shelf = std::max(shelf, h);
    }
    // Rounded up to a multiple of 4 and at least 4, so an atlas without sprites still gets a
    // sheet: 58 becomes 60, 0 becomes 4.
    height = std::max(4, (y + shelf + 3) / 4 * 4);
}

// Returns the process exit code. The first error ends the run, and atlases finished before it stay
// on disk.
int Run(const std::string& listPath, const std::string& outDir) {
    const auto text = Engine::FileSystem::ReadAllText(listPath);
    if (!text) {
        std::fprintf(stderr, "artgen: cannot open %s\n", listPath.c_str());
        return 1;
    }
    ArtList list;
    std::string error;
    if (!Json::FromText(*text, list, error)) {
        std::fprintf(stderr, "artgen: %s: %s\n", listPath.c_str(), error.c_str());
        return 1;
    }
    // Every family is checked before the output directory is made, so a bad colour stops the run
    // early even if no sprite uses that family.
    std::map<std::string, Palette> palettes;
    for (const auto& [name, f] : list.families) {
        Palette p;
        if (!ParseColor(f.fill, p.fill) || !ParseColor(f.shade, p.shade) ||
            !ParseColor(f.outline, p.outline) || !ParseColor(f.accent, p.accent)) {
            std::fprintf(stderr, "artgen: family '%s' needs colours written #RRGGBB\n", name.c_str());
            return 1;
        }
        palettes[name] = p;
    }
    // An existing directory is fine; a failure throws and is reported by main.
    std::filesystem::create_directories(outDir);
    int total = 0;
    for (const AtlasRecord& atlas : list.atlases) {
        std::vector<Drawn> drawn;
        std::map<std::string, bool> seen;
        for (const SpriteRecord& s : atlas.sprites) {
            const std::string where = atlas.name + ": sprite '" + s.name + "'";
            auto pal = palettes.find(s.family);
            if (pal == palettes.end()) {
                std::fprintf(stderr, "artgen: %s: unknown family '%s'\n", where.c_str(), s.family.c_str());
                return 1;
            }
            if (s.size.size() != 2 || s.size[0] <= 0 || s.size[1] <= 0 || s.size[0] > 1024 ||
                s.size[1] > 1024) {
                std::fprintf(stderr, "artgen: %s: size must be [width, height] in pixels\n", where.c_str());
                return 1;
            }
            std::vector<std::string> values;
            for (const Json::Value& v : s.each)
                values.push_back(v.is_string() ? v.get<std::string>() : v.dump());
            // Without values the loop below still has to run once, with position 1.
            if (values.empty()) values.push_back("");
            for (size_t i = 0; i < values.size(); ++i) {
                const int index = static_cast<int>(i) + 1;
                Drawn d;
                d.name = Substitute(s.name, values[i], index);
                if (seen[d.name]) {
                    std::fprintf(stderr, "artgen: %s: sprite name '%s' appears twice\n", atlas.name.c_str(),
                                 d.name.c_str());
                    return 1;
                }
                seen[d.name] = true;
                // A copy, so the shift of one variant does not carry over into the next or into
                // the family.
                Palette p = pal->second;
                if (s.vary) {
                    p.fill = Vary(p.fill, static_cast<int>(i));
                    p.shade = Vary(p.shade, static_cast<int>(i));
                }
                Canvas canvas(s.size[0], s.size[1]);
                if (!DrawShape(canvas, s.shape, p)) {
                    std::fprintf(stderr, "artgen: %s: unknown shape '%s' (shapes: %s)\n", where.c_str(),
                                 s.shape.c_str(), ShapeNames());
                    return 1;
                }
                if (!s.label.empty()) DrawLabel(canvas, Substitute(s.label, values[i], index), p);
                d.image = canvas.ToImage();
                // Any other count of numbers leaves the pivot at the centre.
                if (s.pivot.size() == 2) {
                    d.pivotX = s.pivot[0];
                    d.pivotY = s.pivot[1];
                }
                d.border = s.border;
                drawn.push_back(std::move(d));
            }
        }
        int w = 0, h = 0;
        // Must come before the blits and frames, which read the x and y it sets.
        Pack(drawn, w, h);
        Engine::Image sheet(w, h, 0);
        Json::Value frames = Json::Value::array();
        for (const Drawn& d : drawn) {
            sheet.Blit(d.image, d.x, d.y);
            Json::Value f = Json::Value::object();
            f["name"] = d.name;
            f["x"] = d.x;
            f["y"] = d.y;
            f["w"] = d.image.width();
            f["h"] = d.image.height();
            f["pivot"] = {d.pivotX, d.pivotY};
            // One number serves all four sides; without a border the key is left out.
            if (d.border > 0) f["border"] = {d.border, d.border, d.border, d.border};
            frames.push_back(f);
        }
        Json::Value table = Json::Value::object();
        table["image"] = atlas.name + ".png";
        table["pixelsPerUnit"] = 100;
        table["frames"] = frames;
        const std::string base = (std::filesystem::path(outDir) / atlas.name).string();
        if (!sheet.SavePng(base + ".png", error)) {
            std::fprintf(stderr, "artgen: %s\n", error.c_str());
            return 1;
        }
        std::ofstream out(base + ".json", std::ios::binary | std::ios::trunc);
        out << table.dump(1) << "\n";
        // A stream that failed to open stays failed, so this test also covers the open.
        if (!out) {
            std::fprintf(stderr, "artgen: cannot write %s.json\n", base.c_str());
            return 1;
        }
        total += static_cast<int>(drawn.size());
    }
    // Written last, so a run that stopped on an error leaves the stamp as it was.
    std::ofstream((std::filesystem::path(outDir) / ".stamp").string(), std::ios::trunc)
        << list.atlases.size() << " atlases, " << total << " sprites\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen LIST OUTDIR\n");
        // Code 2 marks a wrong command line, 1 a run that failed.
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
