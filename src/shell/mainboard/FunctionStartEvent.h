// A button's caption, which gives way to the time left while its function cools down.
#pragma once

#include <cstdint>
#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

NAMED_ENUM(FunctionType, Merge = 0, ReduceEggTime = 1, TimeThrough = 2);

class FunctionStartEvent : public Component {
 public:
  static void Describe(Type<FunctionStartEvent>& type);

 private:
  void OnCreate() override;
  void UpdateTextState(int64_t remainTime);

  // Only the breakthrough has a timer.
  FunctionType type = FunctionType::Merge;
  Ref<Text> normalText;
  Ref<Text> timeText;
};

}  // namespace barricade
