// Pictures.
//
//   <Image sprite="UI/panel" color="white" preserveAspect="false" sliced="true" borderScale="1"/>
//   <Image sprite="UI/bar_fill" fill="horizontal" fillAmount="0.4"/>
//   <Image sprite="UI/circle" fill="radial" fillOrigin="top" clockwise="true" fillAmount="0.25"/>
//   <RawImage texture="Backdrops/Loading" uvRect="0 0 1 1"/>
//
// A sprite with a border is nine-sliced unless `sliced` is off. Without a sprite an image is a plain rectangle of its
// colour. An image on an object with no size takes its sprite's.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/Graphic.h"

namespace engine {

NAMED_ENUM(FillMethod, None, Horizontal, Vertical, Radial);
// By default a fill starts at the left, at the bottom, or (radial) at the top.
NAMED_ENUM(FillOrigin, Default, Right, Top, Left, Bottom);

class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  // Shown in place of the sprite while set.
  void SetOverrideSprite(SpritePtr sprite) { Change(overrideSprite_, std::move(sprite)); }
  // Makes the rectangle as large as the sprite.
  void SetNativeSize();

  bool IsFilled() const { return fill_ != FillMethod::None; }
  float FillAmount() const { return fillAmount_; }
  // Kept within 0 to 1; NaN is 0.
  void SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? Clamp01(amount) : 0); }

  float PreferredWidth() const override { return sprite_ ? sprite_->Size().x : 0; }
  float PreferredHeight() const override { return sprite_ ? sprite_->Size().y : 0; }
  const Texture* MainTexture() const override;

 protected:
  void OnCreate() override;
  void BuildMesh(WidgetMesh& mesh) override;
  const Sprite* ShownSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }

 private:
  Rect DrawnArea() const;
  void AddSlices(WidgetMesh& mesh, const Rect& area, const Sprite& sprite) const;
  void CutToFill(WidgetMesh& mesh, const Rect& area) const;

  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  bool sliced_ = true;
  float borderScale_ = 1;
  bool preserveAspect_ = false;
  FillMethod fill_ = FillMethod::None;
  FillOrigin fillOrigin_ = FillOrigin::Default;
  bool clockwise_ = true;
  float fillAmount_ = 1;
};

class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  const TexturePtr& GetTexture() const { return texture_; }
  void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { Change(uvRect_, uv); }

  const Texture* MainTexture() const override { return texture_.get(); }

 protected:
  void BuildMesh(WidgetMesh& mesh) override;

 private:
  TexturePtr texture_;
  Rect uvRect_{{0, 0}, {1, 1}};
};

}  // namespace engine
