#include "client/native/NativeBackPress.h"

#include "client/native/NativeModule.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

// While a view comes in, the key waits for it rather than asking to quit.
bool BackKeyIsInUse() {
  const Ref<FocusManager> focus = FocusManager::Existing();
  return Input::TextEntry() || (focus && focus->Enable() && (focus->BackTarget() || focus->Settling()));
}

}  // namespace

REGISTER_COMPONENT(NativeBackPress);

void NativeBackPress::OnLateUpdate() {
  if (Input::KeyUp(Key::Escape) && !claimed_) NativeModule::Quit();
  if (!Input::KeyHeld(Key::Escape)) claimed_ = BackKeyIsInUse();
}

}  // namespace barricade
