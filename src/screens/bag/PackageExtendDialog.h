// Sells more places in the bag for diamonds.
#pragma once

#include "engine/toolkit/Slider.h"
#include "model/economy/Item.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class PackageExtendDialog : public UIBehaviour {
 public:
  static void Describe(Type<PackageExtendDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;

  void SliderClick(bool add);
  void OnSliderChange();
  void OkClick();
  void OnCloseClick();

 private:
  void SetAddCount(int count);
  // Being const, it can be asked at any moment without changing the chosen count.
  Item Price() const;

  Ref<Slider> slider;
  Ref<Text> countText, costText;

  // The three counts are zero from construction, so code that runs before they are set sees
  // nothing chosen.
  int _packageCount = 0;
  int _addCount = 0;
  int _maxCanAddCount = 0;
};

}  // namespace barricade
