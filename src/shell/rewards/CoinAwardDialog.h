// Offers the coins of the battlefield's award box for a video.
#pragma once

#include "engine/text/BigInt.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class CoinAwardDialog : public UIBehaviour {
 public:
  static void Describe(Type<CoinAwardDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnBtnClick();

 private:
  Ref<Text> awardText;
  BigInt _amount;
};

}  // namespace barricade
