// A badge that is lit by code, or for as long as any of its child badges is: <Use template="Widgets/RedPoint"/>.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class RedPoint : public Component {
 public:
  // Hides both badges.
  void SetParent(Ref<RedPoint> parent);
  void SetState(bool state);
  // Counts one lit child more, or one fewer.
  void SetCount(bool state);

 private:
  Ref<RedPoint> _parentPoint;
  int _count = 0;
  // What the parent was last told.
  bool _state = false;
};

}  // namespace barricade
