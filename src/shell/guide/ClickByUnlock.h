// The pointer at the button of a function that has just been unlocked. Pressing that button closes it. There is one
// at most: a new one takes the place of the one that is open.
#pragma once

#include <string>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class ClickByUnlock : public SingleUiBehaviour<ClickByUnlock> {
 public:
  static void Describe(Type<ClickByUnlock>& type);
  // `pos` is the button's centre in the world.
  static void Show(const std::string& desc, Vec3 pos);
  // False when none was shown.
  static bool Dismiss();

  void OnUIShowArgs(const std::string& desc, Vec3 pos);

 private:
  Ref<Text> descText;
  Ref<SceneObject> targetClick;
};

}  // namespace barricade
