/*
 * Packs glyph fields into a shared texture, in rows from the bottom up, and gives a text the page
 * that holds its characters. For is the way in: it has AddAll draw what is missing, and Add makes
 * room through Grow or reports that there is none. A full page is replaced in the font but lives
 * on while texts hold it.
 */
#include "engine/toolkit/text/GlyphPage.h"

#include "engine/toolkit/text/Font.h"

namespace engine {

std::shared_ptr<GlyphPage> GlyphPage::For(Font& font, const StyledText& text) {
  std::shared_ptr<GlyphPage>& current = font.page_;
  bool replaced = false;
  if (!current || !current->AddAll(font, text)) {
    // The exchange gives null for a font's first page, which replaces nothing.
    replaced = std::exchange(current, std::make_shared<GlyphPage>()) != nullptr;
    // The result is not checked: if even an empty page is too small, Find returns null for the
    // characters left over.
    current->AddAll(font, text);
  }
  // Texts built before a change of picture still show the old one, with their old coordinates.
  if (std::exchange(current->grown_, false) || replaced) Font::OnTextureRebuilt().Raise(font);
  return current;
}

const GlyphPage::Glyph* GlyphPage::Find(char32_t code) const {
  const auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

bool GlyphPage::AddAll(Font& font, const StyledText& text) {
  return std::ranges::all_of(text, [&](const StyledChar& c) { return glyphs_.contains(c.code) || Add(font, c.code); });
}

bool GlyphPage::Add(Font& font, char32_t code) {
  const GlyphField field = font.Render(code);
  if (cursor_.x + field.width > Side) {
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  // One doubling may not be enough for a tall field, hence the loop.
  while (cursor_.y + field.height > texture_->Height()) {
    if (!Grow()) return false;
  }

  const std::span<uint8_t> texels = texture_->EditRows(cursor_.y, field.height);
  for (ptrdiff_t row = 0; row < field.height; ++row) {
    // Field rows run from the top, texture rows from the bottom: with a height of 30 at y = 100,
    // row 0 lands on 129 and row 29 on 100.
    const ptrdiff_t y = cursor_.y + field.height - 1 - row;
    std::copy_n(field.distances.begin() + row * field.width, field.width, texels.begin() + y * Side + cursor_.x);
  }
  const Vec2 size(field.width, field.height);
  const Vec2 bottomLeft = field.topLeft - Vec2(0, size.y);
  const Vec2 em(GlyphField::PixelsPerEm);
  // Computed after any growth, against the final height; Grow corrects the entries made earlier.
  glyphs_[code] = {{bottomLeft / em, size / em}, {Vec2(cursor_) / texture_->Size(), size / texture_->Size()}};
  cursor_.x += field.width;
  rowHeight_ = std::max(rowHeight_, field.height);
  return true;
}

bool GlyphPage::Grow() {
  const int height = texture_->Height();
  if (height >= Side) return false;
  auto taller = std::make_shared<Texture>(Side, height * 2, TextureFormat::Alpha);
  // Rows count from the bottom, so every glyph keeps its texels and only its share of the height halves.
  std::ranges::copy(texture_->Bytes(), taller->Edit().begin());
  for (auto& [code, glyph] : glyphs_) {
    glyph.uv.min.y *= 0.5f;
    glyph.uv.size.y *= 0.5f;
  }
  texture_ = std::move(taller);
  grown_ = true;
  return true;
}

}  // namespace engine
