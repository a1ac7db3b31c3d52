/*
 * Parses a tagged string, lays it out within the rectangle and emits one quad for each drawn
 * glyph. Parsing and layout run on demand and are cached: Styled() holds the characters,
 * Arranged() their places, and both the mesh and the caret read from these. Setters that affect
 * the layout go through MarkTextStale, which drops both caches. The style entries at the top are
 * applied through the same reflected properties that the markup uses.
 */
#include "engine/toolkit/Text.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/GlyphPage.h"

namespace engine {
namespace {

// In ems: how far a glyph's field reaches beyond its edge, and how much of that its soft rim may need.
constexpr float FieldReach = static_cast<float>(GlyphField::Reach) / GlyphField::PixelsPerEm;
constexpr float SoftRim = 0.07f;

struct GlyphMaterial {
  MaterialPtr material = Resources::Require<Material>("UI/Text");
};

// The attributes of one entry of the style sheet.
struct TextStyle {
  static std::optional<TextStyle> Find(std::string_view name) {
    const auto sheet = Resources::Require<Markup>("Kit/TextStyles");
    for (const Element& entry : sheet->root.children) {
      if (entry.Value("name") != name) continue;
      TextStyle style{entry};
      // The entry was copied, so the shared sheet keeps its names. What remains is read as
      // attributes of a Text, where the name has no part.
      std::erase_if(style.element.attributes, [](const Attribute& attribute) { return attribute.name == "name"; });
      return style;
    }
    return std::nullopt;
  }

  static TextStyle Parse(const FieldText& text) {
    std::optional<TextStyle> style = Find(text.text);
    if (!style) text.FailExpecting("a style of Kit/TextStyles");
    return *std::move(style);
  }

  void ApplyTo(Text& text) const { ReadFields(TypeOf<Text>(), static_cast<Component*>(&text), element, nullptr); }

  Element element;
};

// The quad is cut down to what the shape needs, since the software renderer pays for every pixel.
void AddGlyph(WidgetMesh& mesh, const GlyphPage::Glyph& glyph, Vec2 pen, float size, Color color, float growth) {
  // Growth is in units and is divided by the size to get ems. If the reach were 0.25, a size of 40
  // with a growth of 4 would leave 0.25 - 0.07 - 0.1 = 0.08 em to trim from each side. The lower
  // limit of 0 keeps a wide outline from pushing the quad beyond the glyph's area.
  const float spare = std::max(0.0f, FieldReach - SoftRim - growth / size);
  // The same cut expressed in texture coordinates, so that the glyph is cropped and not stretched.
  // AddGlyphs skips glyphs of zero width before this division.
  const Vec2 spareUv = spare * glyph.uv.size / glyph.area.size;
  const Rect area = Inset(glyph.area, Vec4(spare));
  mesh.AddQuad({pen + area.min * size, area.size * size}, Inset(glyph.uv, {spareUv, spareUv}), color,
               {2 * FieldReach * size, growth});
}

}  // namespace

void Text::Describe(Type<Text>& type) {
  // Makes a getter for one member of format_, for settings that have a setter but no getter of
  // their own.
  const auto format = [](auto member) { return [member](const Text& text) { return text.format_.*member; }; };
  type.Base<Graphic>()
      .Shorthand<TextStyle>("style", [](Text& text, const TextStyle& style) { style.ApplyTo(text); })
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("size", &Text::FontSize, &Text::SetFontSize)
      .Property("minSize", format(&TextFormat::minSize), &Text::SetMinSize)
      .Property("wrap", format(&TextFormat::wrap), &Text::SetWrap)
      .Property("lineSpacing", format(&TextFormat::lineSpacing), &Text::SetLineSpacing)
      .Property("tags", std::mem_fn(&Text::tags_), &Text::SetTags)
      .Property("align", std::mem_fn(&Text::alignment_), &Text::SetAlignment)
      .Property("outline", &Text::Outline, &Text::SetOutline)
      .Property("outlineColor", &Text::OutlineColor, &Text::SetOutlineColor)
      .Property("visibleCharacters", &Text::VisibleCharacters, &Text::SetVisibleCharacters);
}
REGISTER_COMPONENT(Text);

Text::Text() {
  raycastTarget = false;
  SetColor(colors::Paper);
}

void Text::SetText(std::string text) {
  // Setting an equal text keeps the parsed characters and the layout.
  if (Change(text_, std::move(text))) MarkTextStale();
}

std::string Text::PlainText() const {
  std::u32string codes;
  for (const StyledChar& character : Styled()) codes += character.code;
  return EncodeUtf8(codes);
}

void Text::SetFontSize(float size) {
  if (Change(format_.size, size)) MarkTextStale();
}

void Text::SetMinSize(float size) {
  if (Change(format_.minSize, size)) MarkTextStale();
}

Font& Text::GetFont() const { return font_ ? *font_ : Global<Font>(); }

void Text::SetFont(std::shared_ptr<Font> font) {
  if (Change(font_, std::move(font))) MarkTextStale();
}

void Text::SetWrap(bool wrap) {
  if (Change(format_.wrap, wrap)) MarkTextStale();
}

void Text::SetLineSpacing(float spacing) {
  if (Change(format_.lineSpacing, spacing)) MarkTextStale();
}

void Text::SetTags(bool tags) {
  if (Change(tags_, tags)) MarkTextStale();
}

float Text::PreferredWidth() const { return Measure(Unbounded).x; }

float Text::PreferredHeight() const { return Measure(Box().x).y; }

Rect Text::CaretAt(int character) const {
  const TextLayout& layout = Arranged();
  const auto index = static_cast<size_t>(std::max(character, 0));
  // The search leaves out the last line and so falls back to it, which needs a layout of at least
  // one line. With lines ending at 5 and 11, index 5 gives the first line, and 6 or 20 the second.
  const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1, [&](auto& l) { return index <= l.end; });
  float x = 0;
  if (index < layout.glyphs.size()) {
    x = layout.glyphs[index].x;
  } else if (!layout.glyphs.empty()) {
    // Past the end the caret stands behind the last glyph, at its start plus its advance. Glyphs
    // and styled characters must match index by index here.
    x = layout.glyphs.back().x + GetFont().Advance(Styled().back().code) * layout.glyphs.back().size;
  }
  const float size = FittedSize();
  // The origin lies on the baseline, so the caret starts below it. If the ascent were 0.9 and the
  // line height 1.2, a size of 10 would give a caret from 3 below the baseline to 9 above it.
  return {LineOrigin(*line) + Vec2(x, (Font::Ascent - Font::LineHeight) * size), {0, Font::LineHeight * size}};
}

const Texture* Text::MainTexture() const { return picture_.get(); }

const Material* Text::DrawingMaterial() const { return Global<GlyphMaterial>().material.get(); }

void Text::BuildMesh(WidgetMesh& mesh) {
  if (Styled().empty()) return;
  // The page must be chosen before AddGlyphs runs, since that looks up its glyphs there.
  page_ = GlyphPage::For(GetFont(), Styled());
  picture_ = page_->Picture();
  // All outlines lie under all letters, so that none cuts into its neighbour.
  if (outline_ > 0) AddGlyphs(mesh, true);
  AddGlyphs(mesh, false);
}

void Text::AddGlyphs(WidgetMesh& mesh, bool outlines) const {
  const TextLayout& layout = Arranged();
  // The count runs through all lines. With lines covering 0 to 5 and 6 to 11, a count of 8 draws
  // the first line and two characters of the second.
  const size_t visible = visibleCharacters_ < 0 ? layout.glyphs.size() : static_cast<size_t>(visibleCharacters_);
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 origin = LineOrigin(line);
    for (size_t i = line.begin; i < std::min(line.end, visible); ++i) {
      const StyledChar& character = Styled()[i];
      const GlyphPage::Glyph* glyph = page_->Find(character.code);
      if (!glyph || glyph->area.size.x == 0) continue;
      // A colour tag wins over the label's colour. The label's alpha is taken out here because
      // Alpha() is multiplied in below.
      const Color color = outlines ? outlineColor_ : character.color.value_or(GetColor().WithAlpha(1));
      // The outline shrinks with the text: a width of 4 at a scale of 0.5 grows the glyph by 2.
      AddGlyph(mesh, *glyph, origin + Vec2(layout.glyphs[i].x, 0), layout.glyphs[i].size,
               color.WithAlpha(color.a * Alpha()), outlines ? outline_ * layout.scale : 0);
    }
  }
}

const StyledText& Text::Styled() const {
  if (!styled_) styled_ = ParseStyledText(text_, tags_);
  return *styled_;
}

const TextLayout& Text::Arranged() const {
  // Comparing the box on each call catches a resized rectangle without any notice from it. The
  // returned reference leads into the cache, so don't hold it across a change of text or size.
  if (!layout_ || layoutBox_ != Box()) {
    layoutBox_ = Box();
    layout_ = LayOutText(GetFont(), Styled(), format_, layoutBox_);
  }
  return *layout_;
}

Vec2 Text::Box() const {
  const Vec2 size = Frame().Size();
  return {size.x > 0 ? size.x : Unbounded, size.y > 0 ? size.y : Unbounded};
}

Vec2 Text::Measure(float width) const {
  TextFormat fullSize = format_;
  // With both sizes equal the layout has no room to shrink, so the preferred size doesn't depend
  // on the present fit. The result is not cached, and layout_ stays untouched.
  fullSize.minSize = fullSize.size;
  return LayOutText(GetFont(), Styled(), fullSize, {width, Unbounded}).extent;
}

Vec2 Text::LineOrigin(const TextLayout::Line& line) const {
  const Rect area = Frame().Area();
  const Vec2 block(line.width, Arranged().extent.y);
  const Vec2 corner = area.min + (area.size - block) * AlignmentPoint(alignment_);
  // The baseline is measured down from the top of the block, while y runs upwards.
  return corner + Vec2(0, block.y - line.baseline);
}

void Text::MarkTextStale() {
  // The layout refers to characters by index, so it must go together with them.
  styled_.reset();
  layout_.reset();
  MarkPreferredSizeStale();
}

}  // namespace engine
