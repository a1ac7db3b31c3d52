#include "core/localization/LocalizedViews.h"

#include "core/localization/LResources.h"
#include "core/localization/LocalizedUtil.h"
#include "core/util/Atlas.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace barricade {

void TextHelper::Describe(Type<TextHelper>& type) {
  type.Field("Key", &TextHelper::Key).Field("OriginStringValue", &TextHelper::OriginStringValue);
}

void TextHelper::OnCreate() {
  const Ref<Text> label = Object().Get<Text>();
  if (label && !Key.empty()) label->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugRecover() {
  const Ref<Text> label = Object().Get<Text>();
  if (label && label->GetText().empty()) label->SetText(OriginStringValue);
}

void TextHelper::DebugClean() {
  const Ref<Text> label = Object().Get<Text>();
  if (!label) return;
  label->SetFont(nullptr);
  label->SetText("");
}

void ShowByLang::Describe(Type<ShowByLang>& type) {
  type.Field("langs", &ShowByLang::langs).Field("show", &ShowByLang::show).Field("Targets", &ShowByLang::Targets);
}

void ShowByLang::OnCreate() {
  const bool active = (std::ranges::count(langs, Localization::Language()) > 0) == show;
  if (Targets.empty()) Object().SetActive(active);
  for (const Ref<SceneObject>& target : Targets) target->SetActive(active);
}

void ImageSpriteReassign::Describe(Type<ImageSpriteReassign>& type) {
  type.Field("atlasPath", &ImageSpriteReassign::atlasPath)
      .Field("spriteName", &ImageSpriteReassign::spriteName)
      .Field("autoResize", &ImageSpriteReassign::autoResize)
      .Field("image", &ImageSpriteReassign::image);
}

void ImageSpriteReassign::ReAssign() {
  if (!image) image = Object().Get<Image>();
  if (!image) return;
  if (atlasPath.empty()) {
    image->SetSprite(LResources::Load<Sprite>(spriteName));
  } else {
    const std::shared_ptr<Atlas> atlas = LResources::Load<Atlas>(atlasPath);
    image->SetSprite(atlas ? atlas->GetSprite(spriteName) : nullptr);
  }
  if (autoResize) image->SetNativeSize();
}

REGISTER_COMPONENT(TextHelper);
REGISTER_COMPONENT(ShowByLang);
REGISTER_COMPONENT(ImageSpriteReassign);

}  // namespace barricade
