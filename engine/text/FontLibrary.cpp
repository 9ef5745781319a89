/*
 * Finds, opens and keeps the font faces that text is drawn with. FaceFor is the way in for a
 * character: it tries the families listed for the script, then the base face, then a fontconfig
 * search for a font holding that character. These routes end in OpenFile, which loads a file into
 * both FreeType and HarfBuzz. Results are remembered at every stage, failures included, so a font
 * installed while the program runs is not noticed for a request already answered. faces_ owns the
 * faces through unique_ptr, so the raw pointers in the other maps stay valid as it grows.
 */
#include "engine/text/private/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>

#include "engine/io/Log.h"

namespace Engine {

namespace {

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// matter: tolower is undefined for negative char values, which UTF-8 names can contain.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Families to try for a script, best first. UI variants keep tall scripts inside Latin line heights.
std::vector<const char*> FamiliesFor(hb_script_t script, const std::string& lang) {
    // Han characters are shared between languages but drawn differently, so there the language
    // decides: "ja-JP" gives the JP family by its prefix, "zh-TW" gives TC, and an empty language
    // falls through to SC.
    switch (script) {
        case HB_SCRIPT_ARABIC:
            return {"Noto Sans Arabic UI", "Noto Sans Arabic", "Noto Naskh Arabic UI"};
        case HB_SCRIPT_DEVANAGARI:
            return {"Noto Sans Devanagari UI", "Noto Sans Devanagari"};
        case HB_SCRIPT_THAI:
            return {"Noto Sans Thai UI", "Noto Sans Thai", "Noto Looped Thai UI"};
        case HB_SCRIPT_HEBREW:
            return {"Noto Sans Hebrew"};
        case HB_SCRIPT_HANGUL:
            return {"Noto Sans CJK KR"};
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
            return {"Noto Sans CJK JP"};
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_BOPOMOFO:
            if (StartsWith(lang, "ja")) return {"Noto Sans CJK JP"};
            if (StartsWith(lang, "ko")) return {"Noto Sans CJK KR"};
            if (lang == "zh-Hant" || lang == "zh-TW") return {"Noto Sans CJK TC"};
            if (lang == "zh-HK") return {"Noto Sans CJK HK", "Noto Sans CJK TC"};
            return {"Noto Sans CJK SC"};
        default:
            return {"Noto Sans", "DejaVu Sans"};
    }
}

}  // namespace

bool FontFace::HasGlyph(char32_t cp) const {
    hb_codepoint_t g = 0;
    // Glyph 0 is the "missing" box, so a mapping to it counts as not having the character.
    return hb_font_get_nominal_glyph(hb, cp, &g) && g != 0;
}

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&ft_) != 0) {
        // A null ft_ makes OpenFile return null, so later lookups find no face instead of calling
        // into FreeType.
        ft_ = nullptr;
        Log::Error("Text: FreeType cannot start; no text will be drawn");
    }
    FcInit();
}

FontLibrary::~FontLibrary() {
    // Faces go before the library, since FT_Done_FreeType also frees the faces still open and they
    // must not be released twice.
    for (auto& f : faces_) {
        if (f->hb) hb_font_destroy(f->hb);
        if (f->ft) FT_Done_Face(f->ft);
    }
    faces_.clear();
    if (ft_) FT_Done_FreeType(ft_);
}

// The key is file and index alone: a face reached by several routes is opened once and keeps the
// family and bold flag of the first. Returns null on failure.
FontFace* FontLibrary::OpenFile(const std::string& file, int index, const std::string& family, bool bold) {
    auto key = std::make_pair(file, index);
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    // Stored before trying, so each early return below leaves a null entry and a broken file is
    // neither reopened nor logged again.
    files_[key] = nullptr;
    if (!ft_) return nullptr;
    FT_Face ft = nullptr;
    if (FT_New_Face(ft_, file.c_str(), index, &ft) != 0) {
        Log::Error("Text: cannot open the font " + file);
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) {
        FT_Done_Face(ft);
        Log::Error("Text: cannot read the font " + file);
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so dropping our own references here leaves the font as the one owner.
    hb_blob_destroy(blob);
    hb_font_t* font = hb_font_create(face);
    const int upem = static_cast<int>(hb_face_get_upem(face));
    hb_face_destroy(face);
    // Scaling by the units per em makes HarfBuzz report in font units, which dividing by
    // unitsPerEm turns into fractions of the text size.
    hb_font_set_scale(font, upem, upem);

    auto f = std::make_unique<FontFace>();
    f->id = static_cast<int>(faces_.size());
    f->family = family;
    f->file = file;
    f->faceIndex = index;
    f->bold = bold;
    f->unitsPerEm = upem > 0 ? upem : 1000;
    hb_font_extents_t ext{};
    hb_font_get_h_extents(font, &ext);
    f->ascender = static_cast<float>(ext.ascender) / static_cast<float>(f->unitsPerEm);
    // HarfBuzz gives descenders below the baseline as negative; the sign is flipped, so -250 at
    // 1000 units per em is stored as 0.25.
    f->descender = static_cast<float>(-ext.descender) / static_cast<float>(f->unitsPerEm);
    f->ft = ft;
    f->hb = font;
    FontFace* raw = f.get();
    faces_.push_back(std::move(f));
    files_[key] = raw;
    return raw;
}

FontFace* FontLibrary::OpenFamily(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    if (auto it = families_.find(key); it != families_.end()) return it->second;
    FontFace* result = nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &res)) {
        FcChar8* file = nullptr;
        FcChar8* got = nullptr;
        int index = 0, weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // fontconfig always answers with something; only the family asked for counts.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
            SameName(reinterpret_cast<const char*>(got), family)) {
            // The bold flag comes from the weight found, not the one asked for, since a family
            // without a bold cut can answer with its regular one. The strings belong to match, so
            // this has to run before it is destroyed.
            result = OpenFile(reinterpret_cast<const char*>(file), index, family, weight >= FC_WEIGHT_BOLD);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    families_[key] = result;
    return result;
}

FontFace* FontLibrary::Fallback(char32_t cp, bool bold) {
    // The lowest bit holds the weight: 'A' (65) has key 130 for regular and 131 for bold.
    const uint64_t key = (static_cast<uint64_t>(cp) << 1) | (bold ? 1u : 0u);
    if (auto it = fallback_.find(key); it != fallback_.end()) return it->second;
    FontFace* result = nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &res)) {
        for (int i = 0; i < set->nfont && !result; ++i) {
            FcCharSet* has = nullptr;
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            int index = 0, weight = FC_WEIGHT_REGULAR;
            // The sorted set is not limited to fonts with the character, so those without it are
            // skipped before any file is opened.
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
                !FcCharSetHasChar(has, cp))
                continue;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
            FontFace* f =
                OpenFile(reinterpret_cast<const char*>(file), index,
                         family ? reinterpret_cast<const char*>(family) : "", weight >= FC_WEIGHT_BOLD);
            // Asks the opened face as well, because the loop stops at the first result and the
            // face must really map the character.
            if (f && f->HasGlyph(cp)) result = f;
        }
        FcFontSetDestroy(set);
    }
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    fallback_[key] = result;
    return result;
}

const FontFace* FontLibrary::BaseFace(bool bold) {
    for (const char* family : {"Noto Sans", "DejaVu Sans"})
        if (FontFace* f = OpenFamily(family, bold)) return f;
    if (!bold) {
        if (!warnedMissing_)
            Log::Error("Text: neither Noto Sans nor DejaVu Sans is installed (fonts-noto-core)");
        warnedMissing_ = true;
        return nullptr;
    }
    // Recurses once at most: with bold false the branch above returns.
    return BaseFace(false);
}

const FontFace* FontLibrary::FaceFor(char32_t cp, uint32_t script, const std::string& language, bool bold) {
    auto key = std::make_tuple(script, language, bold);
    auto it = preferred_.find(key);
    if (it == preferred_.end()) {
        std::vector<FontFace*> faces;
        for (const char* family : FamiliesFor(static_cast<hb_script_t>(script), language)) {
            FontFace* f = OpenFamily(family, bold);
            // The right script in regular weight is preferred to a bold face of another family.
            if (!f && bold) f = OpenFamily(family, false);
            if (f) faces.push_back(f);
        }
        it = preferred_.emplace(key, std::move(faces)).first;
    }
    for (FontFace* f : it->second)
        if (f->HasGlyph(cp)) return f;
    if (const FontFace* base = BaseFace(bold); base && base->HasGlyph(cp)) return base;
    if (FontFace* f = Fallback(cp, bold)) return f;
    // Last resort for bold text; null here means no face was found for the character.
    return Fallback(cp, false);
}

}  // namespace Engine
