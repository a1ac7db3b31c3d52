// A typeface, by default Lato Black, with a fallback for the characters it lacks. Needs no GL context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {

class GlyphPage;

// A glyph as distances to its edge, so that one picture stays sharp at every size and yields any outline.
struct GlyphField {
  static constexpr int PixelsPerEm = 48;
  // How many pixels the field reaches to each side of the edge: 0 is that far outside, 128 is on the edge.
  static constexpr int Reach = 10;

  int width = 0;
  int height = 0;
  Vec2 topLeft{0, 0};              // in pixels from the pen, Y up
  std::vector<uint8_t> distances;  // rows from the top; empty for a blank
};

// All measures are in ems: multiply them by the text's size.
class Font {
 public:
  static constexpr float Ascent = 0.96f;
  static constexpr float LineHeight = 1.2f;

  // Throws when the typeface is not installed.
  Font();
  // The installed font that comes closest to a fontconfig pattern such as "Arial:bold".
  explicit Font(const std::string& pattern);
  ~Font();

  // For `Resources::Load<Font>`: the file `path`.font, which holds such a pattern.
  static std::shared_ptr<Font> Load(const std::string& path);
  // Raised when a font has filled its page of glyphs and begun another.
  static Event<const Font&>& OnTextureRebuilt();

  // What neither the typeface nor its fallback has is drawn as U+FFFD.
  bool HasGlyph(char32_t code);
  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);
  GlyphField Render(char32_t code);

 private:
  friend class GlyphPage;
  struct Faces;

  void Open(const std::string& file, int index);

  std::unique_ptr<Faces> faces_;
  std::shared_ptr<GlyphPage> page_;
};

}  // namespace engine
