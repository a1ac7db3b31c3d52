// Shows what the star for another fifty levels adds to life and damage.
#pragma once

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class GetStarDialog : public UIBehaviour {
 public:
  static void Describe(Type<GetStarDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;

 private:
  Ref<Text> starLeftLabel;
  Ref<Text> starRightLabel;
  Ref<Text> hpUpLabel;
  Ref<Text> damageUpLabel;
};

}  // namespace barricade
