/*
 * Centres the pivot of the image beside it and then gives it the sprite's own size.
 */
#include "shell/common/PivotImage.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Image.h"
#include "shell/common/Looks.h"

namespace barricade {

REGISTER_COMPONENT(PivotImage);

void PivotImage::Describe(Type<PivotImage>& type) { type.Requires<Image>(); }

void PivotImage::SetImageAndPivot(const SpritePtr& sprite) {
  // The dereference relies on Describe, which requires an Image on the same object.
  Image& image = *Object().Get<Image>();
  // Every sprite is drawn about its centre.
  image.Frame().SetPivot({0.5f, 0.5f});
  ShowAtOwnSize(image, sprite);
}

}  // namespace barricade
