/*
 * Gives a raw image its picture's own size from the OriginSize field.
 */
#include "ui/widgets/RawImagePot.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(RawImagePot);

void RawImagePot::Describe(Type<RawImagePot>& type) {
  type.Base<RawImage>()
      .Field("OriginSize", &RawImagePot::OriginSize)
      .Method("SetOriginSize", &RawImagePot::SetOriginSize);
}

void RawImagePot::SetOriginSize() {
  // Once both anchors meet at one point, the size delta is the whole size.
  Frame().SetAnchors(Frame().AnchorMin(), Frame().AnchorMin());
  Frame().SetSizeDelta(OriginSize);
}

}  // namespace barricade
