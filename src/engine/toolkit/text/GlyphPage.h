// A texture of glyph fields, filled as characters are first drawn.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/toolkit/text/StyledText.h"

namespace engine {

class Font;

// Glyphs never move. A page begins low and grows taller as it fills, in a new picture that a text meets when it is next
// built; the old picture lasts for as long as a text shows it. When a page of full height is full a new one is begun.
class GlyphPage {
 public:
  struct Glyph {
    Rect area;  // in ems from the pen, with the field's whole reach; of size 0 for a blank
    Rect uv;
  };

  // A page that has every character of `text`, if any page can hold them all.
  static std::shared_ptr<GlyphPage> For(Font& font, const StyledText& text);

  // Null when the page does not have it. Its `uv` is in the current picture.
  const Glyph* Find(char32_t code) const;
  std::shared_ptr<const Texture> Picture() const { return texture_; }

 private:
  static constexpr int Side = 2048;
  static constexpr int FirstHeight = 256;

  bool AddAll(Font& font, const StyledText& text);
  bool Add(Font& font, char32_t code);
  // False when the page has its full height.
  bool Grow();

  std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(Side, FirstHeight, TextureFormat::Alpha);
  bool grown_ = false;
  std::unordered_map<char32_t, Glyph> glyphs_;
  glm::ivec2 cursor_{0, 0};
  int rowHeight_ = 0;
};

}  // namespace engine
