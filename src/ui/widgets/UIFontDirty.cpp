#include "ui/widgets/UIFontDirty.h"

#include "engine/reflect/Type.h"
#include "engine/scene/World.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/text/Font.h"

namespace barricade {

REGISTER_COMPONENT(UIFontDirty);

void UIFontDirty::OnCreate() {
  if (Ins() && !Ins()->Object().IsDoomed()) return Object().Destroy();
  Singleton::OnCreate();
  // The notice comes while labels are being built, so they are told afterwards.
  Font::OnTextureRebuilt().Subscribe(this, [this](const Font& font) { m_FontUpdateList.insert(&font); });
}

void UIFontDirty::OnLateUpdate() {
  if (m_FontUpdateList.empty()) return;
  for (const Ref<Text>& label : World::Current().FindAll<Text>()) {
    if (m_FontUpdateList.contains(&label->GetFont())) label->FontTextureChanged();
  }
  m_FontUpdateList.clear();
}

}  // namespace barricade
