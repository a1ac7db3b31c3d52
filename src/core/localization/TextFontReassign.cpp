#include "core/localization/TextFontReassign.h"

#include "core/localization/LResources.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"

namespace barricade {

void TextFontReassign::Describe(Type<TextFontReassign>& type) {
  type.Field("fontPath", &TextFontReassign::fontPath).Field("text", &TextFontReassign::text);
}

TextFontReassign::FontRequest& TextFontReassign::onFontReq() {
  struct Hook {
    FontRequest request;
  };
  return Global<Hook>().request;
}

void TextFontReassign::ReAssign() {
  if (!text) text = Object().Get<Text>();
  if (text) text->SetFont(onFontReq() ? onFontReq()(fontPath) : LResources::Load<Font>(fontPath));
}

void TextFontReassign::UpdateFont(const Font& font) {
  if (text && &text->GetFont() == &font) text->FontTextureChanged();
}

void TextFontFix::OnTextureRebuilt(const Font& font) {
  for (const Ref<TextFontReassign>& label : Object().GetAllInChildren<TextFontReassign>()) label->UpdateFont(font);
}

REGISTER_COMPONENT(TextFontReassign);
REGISTER_COMPONENT(TextFontFix);

}  // namespace barricade
