// Offers the stones of a rebirth a second time, for a video. The rebirth is done when this closes.
#pragma once

#include "core/Prelude.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class RebirthGetMoreStoneDialog : public UIBehaviour {
 public:
  static void Describe(Type<RebirthGetMoreStoneDialog>& type);
  static void Show(int count);

  void OnUIShowArgs(int count);
  void OnUIClose() override;

  void OnAdClick();

 private:
  Ref<Text> desLabel;
  int _stoneCount = 0;
};

}  // namespace barricade
