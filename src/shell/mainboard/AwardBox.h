// A crate on the battlefield that offers coins when it is pressed, and hides once no longer in the picture.
#pragma once

#include "core/util/Singleton.h"

namespace barricade {

class AwardBox : public Singleton<AwardBox> {
 public:
  // Both do nothing where there is no box.
  static void Show();
  static void Hide();

 private:
  void OnUpdate() override;
};

}  // namespace barricade
