// Asks for the display mode at the very first start. The opening battle waits for it, and the guide follows.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace barricade {

class ChooseMode : public UIBehaviour {
 public:
  static constexpr Vec3 SelectScale{1.15f, 1.15f, 1};

  static void Describe(Type<ChooseMode>& type);
  static void Show();
  // Makes it the display mode, and reports the choice.
  static void UseMode(bool realMode);

  void OnUIShow(const Arguments& args) override;
  void OnUIClose() override;
  void SetModeUI(bool realMode);
  void OnOkClick();

 private:
  // Each has a child "Chosen", shown while it is.
  Ref<SceneObject> normal;
  Ref<SceneObject> real;
  bool _realMode = false;
};

}  // namespace barricade
