// Gives one time extension for a video, at most every three minutes.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

class AddChallengeTimesButton : public Component {
 public:
  static constexpr const char* WatchAdTime = "AddChallengeTimesButton";
  // The cooldown, in seconds.
  static constexpr int M3 = 180;

  static void Describe(Type<AddChallengeTimesButton>& type);

  void AdBtnClick();

 private:
  void OnStart() override;
  void AdFinish();
  bool IsCoolingDown() const;
  void ShowCooldown();

  // Its parent covers the button during the cooldown.
  Ref<Text> time;
  int64_t _watchTime = 0;
};

}  // namespace barricade
