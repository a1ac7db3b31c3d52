// Offers three jumps towards the highest level: a short one free, a longer one for a video, all the way for diamonds.
#pragma once

#include "core/Prelude.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class UIGroup;

class CrossDialog : public UIBehaviour {
 public:
  // The levels that a video adds to the free jump.
  static constexpr int VideoBonus = 50;

  static void Describe(Type<CrossDialog>& type);
  // A toast says why not, at the highest level and during the cooldown. With `guide`, a hand shows the free jump.
  static void Show(bool guide);

  void OnUIShowArgs(bool guide);
  void OnUIClose() override { CloseGuide(); }

  void NormalBreakThroughBtnClick();
  void VideoBreakThroughClick();
  void DiamondBreakThroughClick();

 private:
  void OnCreate() override;
  void OnLevelChanged();
  void ShowDiamondCost();
  void OpenGuide();
  void CloseGuide();
  // True, with a toast, while the battle cannot take a jump.
  bool CheckIsInLevelSwitch();
  void ThroughLevel(int level, std::string_view crossType);

  Ref<Text> normalBreakText;
  Ref<Text> adBreakText;
  Ref<Text> diamondBreakText;
  Ref<Text> costDiamond;
  int diamondCost = 0;
  std::shared_ptr<UIGroup> guideStep_;
};

}  // namespace barricade
