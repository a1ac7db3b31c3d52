// The spinner that blocks input while a reply is awaited.
#pragma once

#include "core/util/Singleton.h"

namespace barricade {

class WaitTip : public Singleton<WaitTip> {
 public:
  // Above 0, it hides itself after that many real seconds.
  static void Show(float autoHide = 0);
  static void Hide();

 private:
  void OnCreate() override;
};

}  // namespace barricade
