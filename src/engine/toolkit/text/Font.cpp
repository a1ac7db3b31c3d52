/*
 * Looks up an installed font file with fontconfig, opens it with FreeType, and measures and draws
 * characters as distance fields. Both constructors end in Open, which creates the Faces that the
 * other members work on. From there, measuring and drawing go through Faces::Find, which settles
 * which face and glyph serve a character and remembers the answer. Render then draws that glyph at
 * twice the field's resolution and passes the result to AverageDown.
 */
#include "engine/toolkit/text/Font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
// Fields are computed at twice their size and averaged down, which smooths their edges.
constexpr int Oversampling = 2;
// The fallback has only a regular weight; this much (in ems) brings it near the main typeface's.
constexpr float FallbackBoldening = 0.03f;
// Wider than the typeface's own, which outlines all but close.
constexpr float WordSpace = 0.26f;

// The release function is part of the type, so the pointer carries no deleter of its own, and
// unique_ptr skips the call for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;
using Face = Owned<FT_FaceRec, FT_Done_Face>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile FindFont(const char* description) {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
  // Both substitutions must come before the match: they fill in the configured aliases and the
  // defaults that the description leaves out.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error(fmt::format("No font matches \"{}\": install the fonts of packages.txt", description));
  }
  // The path points into `match`, so it is copied into a string before the pattern is destroyed on
  // return.
  FontFile file{reinterpret_cast<const char*>(path)};
  // Picks the face within a file that holds several. If the pattern has no index, the 0 from
  // FontFile stays.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

Face OpenFace(FT_Library library, const FontFile& file) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
    throw std::runtime_error(fmt::format("Cannot read the font {}", file.path));
  }
  // A width of 0 means the same as the height, so the em is 48 * 2 = 96 pixels here.
  FT_Set_Pixel_Sizes(face, 0, GlyphField::PixelsPerEm * Oversampling);
  return Face(face);
}

GlyphField AverageDown(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& bitmap = slot.bitmap;
  // The division drops an odd last column or row: a bitmap of 97 by 61 gives a field of 48 by 30.
  // It also keeps the reads of x + 1 and of the lower row inside the bitmap.
  GlyphField field{static_cast<int>(bitmap.width) / Oversampling, static_cast<int>(bitmap.rows) / Oversampling,
                   Vec2(slot.bitmap_left, slot.bitmap_top) / static_cast<float>(Oversampling)};
  for (int y = 0; y < field.height; ++y) {
    const uint8_t* upper = bitmap.buffer + static_cast<ptrdiff_t>(y) * Oversampling * bitmap.pitch;
    const uint8_t* lower = upper + bitmap.pitch;
    for (int x = 0; x < field.width * Oversampling; x += Oversampling) {
      // Adding 2 rounds to the nearest instead of down: 127, 128, 128 and 128 sum to 511, and 513
      // / 4 gives 128, not 127.
      field.distances.push_back(static_cast<uint8_t>((upper[x] + upper[x + 1] + lower[x] + lower[x + 1] + 2) / 4));
    }
  }
  return field;
}

}  // namespace

struct Font::Faces {
  struct Glyph {
    FT_Face face;
    FT_UInt index;
    float advance;
  };

  // References into an unordered_map survive later insertions, so Kerning can hold two results at
  // once, and Load may call back into Find.
  const Glyph& Find(char32_t code) {
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    return glyphs.emplace(code, Load(code)).first->second;
  }

  Glyph Load(char32_t code) {
    FT_Face face = FT_Get_Char_Index(main.get(), code) != 0 ? main.get() : Fallback();
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // The entry of U+FFFD is copied under the missing code. Excluding U+FFFD itself ends the
    // recursion; if both faces lack it, index 0 stands, the font's own missing glyph.
    if (index == 0 && code != Replacement) return Find(Replacement);
    FT_Fixed advance = 0;
    // Unscaled advances are in font units, so 1024 in a face of 2048 units per em becomes 0.5 em.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {face, index, static_cast<float>(advance) / face->units_per_EM};
  }

  FT_Face Fallback() {
    // The search runs once for all fonts, but each Faces opens its own face, and not before a
    // character is missing from the main one.
    static const FontFile file = FindFont("WenQuanYi Micro Hei:lang=zh-cn");
    if (!fallback) fallback = OpenFace(library.get(), file);
    return fallback.get();
  }

  // Declared first so that it is destroyed last: the faces must be closed before their library is.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Face main;
  Face fallback;
  std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font() {
  static const FontFile file = FindFont("Lato:weight=black:slant=roman");
  Open(file.path, file.index);
}

Font::Font(const std::string& pattern) {
  const FontFile file = FindFont(pattern.c_str());
  Open(file.path, file.index);
}

void Font::Open(const std::string& file, int index) {
  faces_ = std::make_unique<Faces>();
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
  // Handed over before the steps below, so the library is released if OpenFace throws.
  faces_->library.reset(library);
  // The spread is in oversampled pixels: 20 of them shrink to the 10 that Reach promises. It is
  // set on "bsdf", the renderer that turns bitmaps into fields.
  const FT_Int spread = GlyphField::Reach * Oversampling;
  FT_Property_Set(library, "bsdf", "spread", &spread);
  faces_->main = OpenFace(library, {file, index});
}

// Defined here because unique_ptr needs the complete Faces to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  const std::optional<std::string> pattern = Resources::Read(path, ".font");
  return pattern ? std::make_shared<Font>(std::string(Trim(*pattern))) : nullptr;
}

Event<const Font&>& Font::OnTextureRebuilt() { return Global<Event<const Font&>>(); }

// Find may have answered with the entry of U+FFFD, so its index proves nothing; the face is asked
// for the code itself.
bool Font::HasGlyph(char32_t code) { return FT_Get_Char_Index(faces_->Find(code).face, code) != 0; }

float Font::Advance(char32_t code) { return code == ' ' ? WordSpace : faces_->Find(code).advance; }

float Font::Kerning(char32_t left, char32_t right) {
  const Faces::Glyph& first = faces_->Find(left);
  const Faces::Glyph& second = faces_->Find(right);
  // Glyph indices mean nothing in another face, so a pair from two faces has no kerning. Spaces
  // keep the fixed WordSpace.
  if (first.face != second.face || left == ' ' || right == ' ') return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / first.face->units_per_EM;
}

GlyphField Font::Render(char32_t code) {
  const Faces::Glyph& glyph = faces_->Find(code);
  // Embedded bitmaps are refused because the steps below work on the outline. A failed load, like
  // a blank, gives an empty field of size 0.
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = glyph.face->glyph;
  if (slot->outline.n_points == 0) return {};
  if (glyph.face == faces_->fallback.get()) {
    // In 64ths of a pixel: 0.03 * 48 * 2 * 64 is 184 after rounding, nearly 3 oversampled pixels.
    const FT_Pos strength = RoundToInt(FallbackBoldening * GlyphField::PixelsPerEm * Oversampling * 64);
    FT_Outline_Embolden(&slot->outline, strength);
    // Emboldening grows the outline to the right and upwards; moving it back by half the strength
    // spreads the growth evenly around the glyph.
    FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
  }
  // Going through a bitmap is faster than measuring the outline, and copes with contours that overlap.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};
  // The slot belongs to the face and is reused by the next load, so the pixels are copied out now.
  return AverageDown(*slot);
}

}  // namespace engine
