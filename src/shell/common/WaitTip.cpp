/*
 * Switches a single waiting object on and off, and leaves things alone when there is no instance.
 */
#include "shell/common/WaitTip.h"

#include "core/util/Timer.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(WaitTip);

void WaitTip::Show(float autoHide) {
  if (Ins()) Ins()->Object().SetActive(true);
  // Hide is static and looks the instance up when the timer fires, so no object has to be
  // captured.
  if (autoHide > 0) Timer::Schedule(Hide, autoHide, true);
}

void WaitTip::Hide() {
  if (Ins()) Ins()->Object().SetActive(false);
}

void WaitTip::OnCreate() {
  Singleton::OnCreate();
  Object().SetActive(false);
}

}  // namespace barricade
