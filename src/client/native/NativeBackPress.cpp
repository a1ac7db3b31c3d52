#include "client/native/NativeBackPress.h"

#include "client/native/NativeModule.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

bool BackKeyIsInUse() {
  const Ref<FocusManager> focus = FocusManager::Existing();
  return Input::TextEntry() || (focus && focus->Enable() && focus->BackTarget());
}

}  // namespace

REGISTER_COMPONENT(NativeBackPress);

void NativeBackPress::OnLateUpdate() {
  if (Input::KeyUp(Key::Escape) && !claimed_) NativeModule::Quit();
  if (!Input::KeyHeld(Key::Escape)) claimed_ = BackKeyIsInUse();
}

}  // namespace barricade
