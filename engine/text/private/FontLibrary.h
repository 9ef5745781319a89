#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

// One font file face, opened for shaping (HarfBuzz, at a scale of one unit per font unit) and for
// rasterizing (FreeType).
struct FontFace {
    int id = 0;  // index in the library, part of glyph cache keys
    std::string family;
    std::string file;
    int faceIndex = 0;
    bool bold = false;  // the face itself is bold (no synthetic emboldening needed)
    int unitsPerEm = 1000;
    float ascender = 0.8f;   // in em
    float descender = 0.2f;  // in em, positive below the baseline
    FT_FaceRec_* ft = nullptr;
    hb_font_t* hb = nullptr;
    int rasterSize = 0;  // the pixel size FreeType is set to

    bool HasGlyph(char32_t cp) const;
};

// The fonts text is drawn with: Debian's Noto families, found through fontconfig, chosen per script and
// language, with a fallback for any character the chosen face lacks. Faces open on first use and stay
// open for the life of the process.
class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a character of a script (a HarfBuzz script tag) in a language ("ja", "zh-Hant", ...),
    // falling back to any installed face that has the character; none when no face has it.
    const FontFace* FaceFor(char32_t cp, uint32_t script, const std::string& language, bool bold);
    // The face whose metrics set line heights (Noto Sans); none when no font is installed at all.
    const FontFace* BaseFace(bool bold);
    FT_LibraryRec_* freetype() const { return ft_; }

private:
    FontLibrary();
    FontFace* OpenFamily(const std::string& family, bool bold);
    FontFace* OpenFile(const std::string& file, int index, const std::string& family, bool bold);
    FontFace* Fallback(char32_t cp, bool bold);

    FT_LibraryRec_* ft_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<std::string, bool>, FontFace*> families_;  // null: the family is not installed
    std::map<std::pair<std::string, int>, FontFace*> files_;
    std::unordered_map<uint64_t, FontFace*> fallback_;
    std::map<std::tuple<uint32_t, std::string, bool>, std::vector<FontFace*>> preferred_;
    bool warnedMissing_ = false;
};

}  // namespace Engine
