/*
 * Builds the quads of a sprite, a plain rectangle or a raw texture. An image first settles the
 * area it draws in, then adds one quad or up to nine slices, and last cuts away what the fill
 * leaves out, so a fill works alike on sliced and plain images. The override sprite replaces the
 * normal one in what is drawn, but not in the preferred or native size.
 */
#include "engine/toolkit/Image.h"

#include "engine/reflect/Type.h"

namespace engine {

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Field("sliced", &Image::sliced_)
      .Field("borderScale", &Image::borderScale_)
      .Field("preserveAspect", &Image::preserveAspect_)
      .Field("fill", &Image::fill_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("clockwise", &Image::clockwise_)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}
REGISTER_COMPONENT(Image);

void Image::SetSprite(SpritePtr sprite) {
  if (Change(sprite_, std::move(sprite))) MarkPreferredSizeStale();
}

void Image::SetNativeSize() {
  if (sprite_) Frame().SetSize(sprite_->Size());
}

const Texture* Image::MainTexture() const { return ShownSprite() ? ShownSprite()->texture.get() : nullptr; }

void Image::OnCreate() {
  // Only a rectangle with its anchors together and no size of its own takes the sprite's.
  if (Frame().AnchorMin() == Frame().AnchorMax() && Frame().Size() == Vec2(0)) SetNativeSize();
}

void Image::BuildMesh(WidgetMesh& mesh) {
  const Rect area = DrawnArea();
  if (area.size.x <= 0 || area.size.y <= 0) return;
  const Sprite* sprite = ShownSprite();
  if (sprite && sliced_ && sprite->HasBorder()) {
    AddSlices(mesh, area, *sprite);
  } else {
    mesh.AddQuad(area, sprite ? sprite->Uv() : Rect{{0, 0}, {1, 1}}, GetColor());
  }
  if (IsFilled() && fillAmount_ < 1) CutToFill(mesh, area);
}

Rect Image::DrawnArea() const {
  Rect area = Frame().Area();
  if (!preserveAspect_ || !ShownSprite()) return area;
  const Vec2 ratio = area.size / ShownSprite()->Size();
  // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and is
  // drawn 100 by 100 in the middle.
  const Vec2 size = ShownSprite()->Size() * std::min(ratio.x, ratio.y);
  return {area.Center() - size / 2.0f, size};
}

void Image::AddSlices(WidgetMesh& mesh, const Rect& area, const Sprite& sprite) const {
  const Vec2 low(sprite.border.x, sprite.border.y);
  const Vec2 high(sprite.border.z, sprite.border.w);
  // Where the borders do not fit they all shrink alike, which keeps corners round.
  const Vec2 room = area.size / (low + high);
  // Borders of 20 on all sides in an area 30 wide and 100 high give room (0.75, 2.5), so they are
  // drawn 15 wide and the middle column vanishes. An axis without borders divides to infinity and
  // sets no limit.
  const float scale = std::min({borderScale_, room.x, room.y});
  const Rect uv = sprite.Uv();
  const Vec2 texel = 1.0f / sprite.texture->Size();
  const std::array<Vec2, 4> points{area.min, area.min + low * scale, area.Max() - high * scale, area.Max()};
  // The texture is cut at the full border whatever the scale, so shrunken borders still show all
  // of their picture.
  const std::array<Vec2, 4> uvs{uv.min, uv.min + low * texel, uv.Max() - high * texel, uv.Max()};

  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
      };
      const Rect slice = cell(points);
      if (slice.size.x > 0 && slice.size.y > 0) mesh.AddQuad(slice, cell(uvs), GetColor());
    }
  }
}

void Image::CutToFill(WidgetMesh& mesh, const Rect& area) const {
  if (fillAmount_ == 0) return mesh.vertices.clear();
  if (fill_ == FillMethod::Radial) {
    const FillOrigin origin = fillOrigin_ == FillOrigin::Default ? FillOrigin::Top : fillOrigin_;
    // Relies on the order Right, Top, Left, Bottom in the enum, a quarter turn apart: Top gives Pi
    // / 2.
    const float start = static_cast<float>(static_cast<int>(origin) - static_cast<int>(FillOrigin::Right)) * Pi / 2;
    const float sweep = fillAmount_ * 2 * Pi;
    // The sector is given by its lower angle, so a clockwise fill steps back by the sweep. A
    // quarter from the top starts at Pi / 2 - Pi / 2 = 0.
    return mesh.ClipToSector(area.Center(), clockwise_ ? start - sweep : start, sweep);
  }
  const Vec2 along = fill_ == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // For an area from 0 to 100 and an amount of 0.4, a fill from the right keeps what lies beyond
  // 60, and one from the left what lies before 40. Default falls to the left or the bottom.
  if (fillOrigin_ == FillOrigin::Right || fillOrigin_ == FillOrigin::Top) {
    mesh.ClipToHalfPlane(area.Max() - area.size * fillAmount_, along);
  } else {
    mesh.ClipToHalfPlane(area.min + area.size * fillAmount_, -along);
  }
}

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>()
      .Field("texture", &RawImage::texture_)
      .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}
REGISTER_COMPONENT(RawImage);

// The texture is not part of the mesh, which is why setting it marks nothing stale.
void RawImage::BuildMesh(WidgetMesh& mesh) { mesh.AddQuad(Frame().Area(), uvRect_, GetColor()); }

}  // namespace engine
