/*
 * Clones the notice's template, writes the message into it and counts down in real time, until a
 * key, the bound Close handler or the end of the count asks the engine to quit.
 */
#include "app/FailureNotice.h"

#include "engine/assets/Template.h"
#include "engine/base/Engine.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"

namespace barricade {

REGISTER_COMPONENT(FailureNotice);

void FailureNotice::Describe(Type<FailureNotice>& type) {
  type.Field("messageText", &FailureNotice::messageText)
      .Field("closeText", &FailureNotice::closeText)
      .Method("Close", &FailureNotice::Close);
}

void FailureNotice::Show(const std::string& message) {
  RequireTemplate("App/FailureNotice")->Clone()->Get<FailureNotice>()->messageText->SetText(message);
}

void FailureNotice::Close() { Engine::Current().RequestQuit(); }

void FailureNotice::OnUpdate() {
  secondsLeft_ -= Time::RealDelta();
  // Rounded up, so 14.2 seconds left reads 15, and 0 appears only when the time is spent.
  closeText->SetText(fmt::format("Close ({})", CeilToInt(secondsLeft_)));
  const bool dismissed = std::ranges::any_of(std::array{Key::Return, Key::Escape, Key::Joystick0}, Input::KeyUp);
  if (dismissed || secondsLeft_ <= 0) Close();
}

}  // namespace barricade
