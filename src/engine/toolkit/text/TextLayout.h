// Breaks a text into lines and finds the size at which it fits a box.
#pragma once

#include <limits>
#include <vector>

#include "engine/toolkit/text/StyledText.h"

namespace engine {

class Font;

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

struct TextFormat {
  float size = 36;
  float minSize = 36;  // the text shrinks down to this in order to fit
  float lineSpacing = 1;
  bool wrap = true;
};

struct TextLayout {
  struct Glyph {
    float x;  // of the pen, from the start of its line
    float size;
  };
  struct Line {
    size_t begin, end;  // characters, without the blanks that end the line
    float width;
    float baseline;  // down from the top of the text
  };

  std::vector<Glyph> glyphs;  // one for each character
  std::vector<Line> lines;    // at least one
  Vec2 extent{0, 0};
  float scale = 1;  // below 1 when shrunk
  bool fits = true;
};

// Either side of `box` may be Unbounded.
TextLayout LayOutText(Font& font, const StyledText& text, const TextFormat& format, Vec2 box);

}  // namespace engine
