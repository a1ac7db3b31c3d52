// The screen that says why the game cannot go on. It quits when dismissed, or by itself if nobody is there.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

class FailureNotice : public Component {
 public:
  static constexpr int SecondsShown = 15;

  static void Describe(Type<FailureNotice>& type);
  // Needs no scene, texts or pictures, any of which may be what is broken.
  static void Show(const std::string& message);

  void Close();

 private:
  void OnUpdate() override;

  Ref<Text> messageText;
  Ref<Text> closeText;
  float secondsLeft_ = SecondsShown;
};

}  // namespace barricade
