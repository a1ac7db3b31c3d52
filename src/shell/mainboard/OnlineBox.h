// The button that counts down to the next online box, and lights up when it can be opened.
#pragma once

#include <cstdint>

#include "core/util/Singleton.h"

namespace engine {
class Text;
}

namespace barricade {

class OnlineBox : public Singleton<OnlineBox> {
 public:
  static void Describe(Type<OnlineBox>& type);

  void OnClick();

 private:
  void OnCreate() override;
  void OnBoxTimeChange(int64_t remainTime);

  Ref<Text> timeLabel;
  Ref<SceneObject> lightObj;
};

}  // namespace barricade
