// A label.
//
//   <Text style="Title" text="Hello" size="36" color="paper" align="center" outline="0" outlineColor="ink"
//         wrap="true" minSize="22" lineSpacing="1" tags="true"/>
//
// `style` names a set of these attributes in Kit/TextStyles; write it first, so that the others overrule it. `align`
// is center, left, right, top, bottom, top-left and so on. A text that is too long wraps, then shrinks down to
// `minSize`, and then runs over its rectangle and counts as clipped. A side of length 0 sets no limit. An outline can
// be up to a sixth of the size. The tags are <color=amber>, <color=#678eff> and <size=40>.
// Unlike other graphics a text lets the pointer through by default, and takes no material.
#pragma once

#include <string>

#include "engine/toolkit/Alignment.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/text/TextLayout.h"

namespace engine {

class GlyphPage;

class Text : public Graphic {
 public:
  static constexpr int AllCharacters = -1;

  static void Describe(Type<Text>& type);
  Text();

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // Without its tags.
  std::string PlainText() const;
  int CharacterCount() const { return static_cast<int>(Styled().size()); }

  Font& GetFont() const;
  // Null is the default font.
  void SetFont(std::shared_ptr<Font> font);
  // Moves the label to its font's newest page of glyphs, so that the older one can be freed.
  void FontTextureChanged() { MarkMeshStale(); }
  float FontSize() const { return format_.size; }
  void SetFontSize(float size);
  void SetMinSize(float size);
  void SetWrap(bool wrap);
  void SetLineSpacing(float spacing);
  void SetTags(bool tags);
  void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }
  float Outline() const { return outline_; }
  void SetOutline(float width) { Change(outline_, width); }
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { Change(outlineColor_, color); }

  // Only the first so many are drawn, each where it stands in the whole text. Tags do not count.
  int VisibleCharacters() const { return visibleCharacters_; }
  void SetVisibleCharacters(int count) { Change(visibleCharacters_, count); }

  // At full size: the width without wrapping, and the height at the present width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  // It does not fit its rectangle even at its smallest, or a word had to be broken.
  bool IsClipped() const { return !Arranged().fits; }
  // The font size after shrinking.
  float FittedSize() const { return format_.size * Arranged().scale; }
  // The line from bottom to top that stands before that character, in the object's own space.
  Rect CaretAt(int character) const;

  const Texture* MainTexture() const override;
  const Material* DrawingMaterial() const override;

 protected:
  void BuildMesh(WidgetMesh& mesh) override;

 private:
  const StyledText& Styled() const;
  const TextLayout& Arranged() const;
  Vec2 Box() const;
  Vec2 Measure(float width) const;
  Vec2 LineOrigin(const TextLayout::Line& line) const;
  void MarkTextStale();
  void AddGlyphs(WidgetMesh& mesh, bool outlines) const;

  std::string text_;
  TextFormat format_{.size = 36, .minSize = 22};
  Alignment alignment_ = Alignment::Center;
  bool tags_ = true;
  float outline_ = 0;
  Color outlineColor_ = colors::Ink;
  int visibleCharacters_ = AllCharacters;

  mutable std::optional<StyledText> styled_;
  mutable std::optional<TextLayout> layout_;
  mutable Vec2 layoutBox_{0, 0};
  std::shared_ptr<Font> font_;
  std::shared_ptr<GlyphPage> page_;
  // The page's picture when the mesh was built, which its coordinates are in.
  std::shared_ptr<const Texture> picture_;
};

}  // namespace engine
