/*
 * Times how long a press lasts and raises `onPress` at intervals. Release, leaving the button and
 * disabling all stop it through `SetPressed`, which also clears the timer.
 */
#include "shell/widgets/UpgradeLongPress.h"

#include "engine/reflect/Type.h"

namespace barricade {

void UpgradeLongPress::Describe(Type<UpgradeLongPress>& type) {
  type.Field("onPress", &UpgradeLongPress::onPress)
      .Field("timeThreshold", &UpgradeLongPress::timeThreshold)
      .Field("callOnceTime", &UpgradeLongPress::callOnceTime);
}
REGISTER_COMPONENT(UpgradeLongPress);

void UpgradeLongPress::SetPressed(bool pressed) {
  _isPress = pressed;
  _timer = 0;
}

void UpgradeLongPress::OnUpdate() {
  if (!_isPress) return;
  _timer += Time::Delta();
  if (_timer < timeThreshold + callOnceTime) return;
  // Going back to the threshold, not to zero, makes only the first wait long: with the defaults,
  // 1.1 seconds, then about 0.1 each.
  _timer = timeThreshold;
  onPress.Raise();
}

}  // namespace barricade
