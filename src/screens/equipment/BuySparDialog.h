// Sells spar of one kind for any multiple of fifty diamonds.
#pragma once

#include "model/Types.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class BuySparDialog : public UIBehaviour {
 public:
  static constexpr int CostStep = 50;

  static void Describe(Type<BuySparDialog>& type);
  static void Show(bool isAdvanceSpar);

  void OnUIShowArgs(bool isAdvanceSpar);
  int Amount() const { return _cost * _costPer; }

  void AddClick() { SetCost(_cost + CostStep); }
  void ReduceClick() { SetCost(std::max(CostStep, _cost - CostStep)); }
  void BuyClick();

 private:
  ItemType Spar() const { return _isAdvanceSpar ? ItemType::AdvanceSpar : ItemType::LowSpar; }
  void SetCost(int diamonds);

  Ref<Image> sparIcon;
  Ref<Text> amountText;
  Ref<Text> costText;
  int _cost = CostStep;
  // Spar for one diamond.
  int _costPer = 0;
  bool _isAdvanceSpar = false;
};

}  // namespace barricade
