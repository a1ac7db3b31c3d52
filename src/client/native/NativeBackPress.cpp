#include "client/native/NativeBackPress.h"

#include "client/native/NativeModule.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(NativeBackPress);

void NativeBackPress::OnUpdate() {
  if (Input::KeyUp(Key::Escape)) NativeModule::Quit();
}

}  // namespace barricade
