// Asks before chips are spent on rerolling a passive skill.
#pragma once

#include <functional>

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "model/economy/Item.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class RefreshSkillDialog : public UIBehaviour {
 public:
  static void Describe(Type<RefreshSkillDialog>& type);
  // `cb` takes the price, and can be reached only by a player who has it.
  static void Show(Item costItem, std::function<void()> cb);

  void OnUIShowArgs(Item costItem, std::function<void()> cb);
  void OnClick();

 private:
  Ref<Image> itemIcon;
  Ref<Text> amountText;
  Ref<Button> okBtn;

  std::function<void()> _cb;
};

}  // namespace barricade
