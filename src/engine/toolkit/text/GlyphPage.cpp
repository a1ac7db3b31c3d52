#include "engine/toolkit/text/GlyphPage.h"

#include "engine/base/Global.h"
#include "engine/toolkit/text/Font.h"

namespace engine {

std::shared_ptr<GlyphPage> GlyphPage::For(const StyledText& text) {
  auto& current = Global<std::shared_ptr<GlyphPage>>();
  if (!current || !current->AddAll(text)) {
    current = std::make_shared<GlyphPage>();
    current->AddAll(text);
  }
  return current;
}

const GlyphPage::Glyph* GlyphPage::Find(char32_t code) const {
  const auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

bool GlyphPage::AddAll(const StyledText& text) {
  return std::ranges::all_of(text, [this](const StyledChar& c) { return glyphs_.contains(c.code) || Add(c.code); });
}

bool GlyphPage::Add(char32_t code) {
  const GlyphField field = Global<Font>().Render(code);
  if (cursor_.x + field.width > Side) {
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (cursor_.y + field.height > Side) return false;

  const std::span<uint8_t> texels = texture_.Edit();
  for (ptrdiff_t row = 0; row < field.height; ++row) {
    const ptrdiff_t y = cursor_.y + field.height - 1 - row;
    std::copy_n(field.distances.begin() + row * field.width, field.width, texels.begin() + y * Side + cursor_.x);
  }
  const Vec2 size(field.width, field.height);
  const Vec2 bottomLeft = field.topLeft - Vec2(0, size.y);
  const Vec2 em(GlyphField::PixelsPerEm);
  glyphs_[code] = {{bottomLeft / em, size / em}, {Vec2(cursor_) / texture_.Size(), size / texture_.Size()}};
  cursor_.x += field.width;
  rowHeight_ = std::max(rowHeight_, field.height);
  return true;
}

}  // namespace engine
