// Shows the next timed reward box, and hands it over when its time has come: as it is, or doubled for a video.
#pragma once

#include <vector>

#include "model/Types.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class OnlineBoxDialog : public UIBehaviour {
 public:
  static void Describe(Type<OnlineBoxDialog>& type);
  static void Show();
};

}  // namespace barricade
