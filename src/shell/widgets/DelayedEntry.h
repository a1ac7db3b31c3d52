// Effects that make a button or a text appear some time after its view.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// Grows from nothing after `delayTime` seconds of game time.
class ButtonDelayShow : public Component {
 public:
  static void Describe(Type<ButtonDelayShow>& type);

 private:
  void OnStart() override;

  float delayTime = 2;
  float showTime = 0.2f;
};

// Pops up after `duration` real seconds.
class DelayBtn : public Component {
 public:
  static void Describe(Type<DelayBtn>& type);

 private:
  void OnStart() override;

  float duration = 1.5f;
};

// Types out the text on its object, in real time.
class AutoDoText : public Component {
 public:
  static void Describe(Type<AutoDoText>& type);

 private:
  void OnStart() override;

  float duration = 0.5f;
  float delay = 0.5f;
};

}  // namespace barricade
