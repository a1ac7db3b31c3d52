#include "shell/guide/ClickByUnlock.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "shell/guide/ModPlot.h"
#include "ui/stack/ShowArgs.h"

namespace barricade {

REGISTER_COMPONENT(ClickByUnlock);

void ClickByUnlock::Describe(Type<ClickByUnlock>& type) {
  type.Base<UIBehaviour>()
      .Field("descText", &ClickByUnlock::descText)
      .Field("targetClick", &ClickByUnlock::targetClick)
      .Method("OnUIShowArgs", &ClickByUnlock::OnUIShowArgs);
}

void ClickByUnlock::Show(const std::string& desc, Vec3 pos) {
  // One at a time, or each would block the other's button. The newer answers what the player has just done.
  Dismiss();
  ModPlot::Ins()->Overlay({"UI/ClickByUnlock"}, ShowArgs(&ClickByUnlock::OnUIShowArgs, desc, pos));
}

bool ClickByUnlock::Dismiss() {
  const Ref<ClickByUnlock> pointer = Ins();
  if (!pointer) return false;
  pointer->CloseThis();
  return true;
}

void ClickByUnlock::OnUIShowArgs(const std::string& desc, Vec3 pos) {
  descText->SetText(desc);
  targetClick->SetPosition(pos);
}

}  // namespace barricade
