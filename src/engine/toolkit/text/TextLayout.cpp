/*
 * Sets a text in lines and, when it overflows its box, searches for a smaller scale that fits.
 * LayOutText uses a new Typesetter for each scale it tries. Within one, FillLine places the
 * characters of a line and decides where it ends, then AddLine measures the line from those places
 * and extends the layout.
 */
#include "engine/toolkit/text/TextLayout.h"

#include "engine/toolkit/text/Font.h"

namespace engine {
namespace {

// A box that was sized to its text must hold it in spite of rounding.
constexpr float Tolerance = 0.05f;
// Six halvings leave 1/64 of the range: between scales 0.5 and 1, the result is within 0.008 of
// the limit.
constexpr int ShrinkSteps = 6;

bool IsBlank(char32_t code) { return code == ' ' || code == '\n' || code == U'\u3000'; }

// Lays a text out at one scale.
class Typesetter {
 public:
  Typesetter(Font& font, const StyledText& text, const TextFormat& format, Vec2 box, float scale)
      : font_(font), text_(text), format_(format), box_(box + Tolerance) {
    layout_.scale = scale;
    // Sizes are set for the whole text first, since kerning and RightEdge multiply by them. Sizes
    // from tags shrink along with the rest.
    for (const StyledChar& c : text) layout_.glyphs.push_back({0, (c.size > 0 ? c.size : format.size) * scale});
  }

  // Moves the layout out, so a Typesetter runs once. The loop's body runs at least once, which
  // gives an empty text its one line.
  TextLayout Run() && {
    size_t begin = 0;
    do {
      const size_t end = FillLine(begin);
      AddLine(begin, end);
      begin = end;
    } while (begin < text_.size());
    // The room above the first line's capitals and below the last line's tails may stick out.
    const float leading = (Font::LineHeight - 1) * format_.size * layout_.scale;
    if (layout_.extent.x > box_.x || layout_.extent.y - leading > box_.y) layout_.fits = false;
    return std::move(layout_);
  }

 private:
  float RightEdge(size_t i) { return layout_.glyphs[i].x + font_.Advance(text_[i].code) * layout_.glyphs[i].size; }

  // Places characters from `begin` on and returns where the next line begins.
  size_t FillLine(size_t begin) {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < text_.size(); ++i) {
      const char32_t code = text_[i].code;
      if (code == '\n') return i + 1;
      if (i > begin) pen += font_.Kerning(text_[i - 1].code, code) * layout_.glyphs[i].size;
      layout_.glyphs[i].x = pen;
      pen = RightEdge(i);
      // Blanks may hang over the edge, as AddLine cuts them off. Requiring i > begin puts at least
      // one character on a line, without which Run would not advance.
      if (format_.wrap && pen > box_.x && i > begin && !IsBlank(code)) {
        // Characters after the break were already placed on this line; the next call places them
        // anew.
        if (lastBreak > begin) return lastBreak;
        // A word wider than the box is split, but counts as not fitting so that a smaller scale is
        // tried.
        layout_.fits = false;
        return i;
      }
      if (text_[i].mayBreakAfter) lastBreak = i + 1;
    }
    return text_.size();
  }

  void AddLine(size_t begin, size_t end) {
    while (end > begin && IsBlank(text_[end - 1].code)) --end;
    // A line without visible characters takes the height of the format's size.
    float size = begin == end ? format_.size * layout_.scale : 0;
    for (size_t i = begin; i < end; ++i) size = std::max(size, layout_.glyphs[i].size);
    const float height = size * Font::LineHeight;
    // Extra spacing goes above every line but the first: at a height of 43.2 and a spacing of 1.5,
    // it adds 21.6.
    const float top = layout_.lines.empty() ? 0 : layout_.extent.y + height * (format_.lineSpacing - 1);
    const float width = begin == end ? 0 : RightEdge(end - 1);
    layout_.lines.push_back({begin, end, width, top + size * Font::Ascent});
    layout_.extent = {std::max(layout_.extent.x, width), top + height};
  }

  Font& font_;
  const StyledText& text_;
  const TextFormat& format_;
  Vec2 box_;
  TextLayout layout_;
};

}  // namespace

TextLayout LayOutText(Font& font, const StyledText& text, const TextFormat& format, Vec2 box) {
  const auto at = [&](float scale) { return Typesetter(font, text, format, box, scale).Run(); };
  TextLayout best = at(1);
  if (best.fits || format.minSize >= format.size) return best;

  // Starts from the smallest scale allowed. If that does not fit either, the loop is skipped and
  // the layout is returned with `fits` false.
  best = at(format.minSize / format.size);
  float tooLarge = 1;
  // Throughout, `best` fits and `tooLarge` does not. From 0.5 and 1 the first trial is at 0.75,
  // and its outcome replaces one of the two.
  for (int step = 0; best.fits && step < ShrinkSteps; ++step) {
    TextLayout trial = at((best.scale + tooLarge) / 2);
    if (trial.fits) {
      best = std::move(trial);
    } else {
      tooLarge = trial.scale;
    }
  }
  return best;
}

}  // namespace engine
