// Sells one period of the double-attack boost, for a video or for diamonds.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class DoubleAttackDialog : public UIBehaviour {
 public:
  static constexpr int Cost = 120;

  static void Describe(Type<DoubleAttackDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void AdClick();
  void DiamondClick();

 private:
  void AddTime();

  Ref<Text> timeText;
  Ref<Text> diamondAmount;
};

}  // namespace barricade
