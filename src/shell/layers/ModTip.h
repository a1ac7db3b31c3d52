// The topmost layer, whose pool holds the toast.
#pragma once

#include "ui/stack/UIMod.h"

namespace barricade {

class ModTip : public SingleUIMod<ModTip> {
 public:
  static void Describe(Type<ModTip>& type);
};

}  // namespace barricade
