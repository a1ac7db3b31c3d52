// The lucky wheel: a video turns it, and diamonds raise what the next turn pays.
#pragma once

#include <vector>

#include "model/economy/LuckyItem.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class LuckyRewardItem;

class SpinDialog : public UIBehaviour {
 public:
  static constexpr float TurnTime = 4;
  static constexpr int TurnNum = 5;
  // The rate can be raised while it is below this.
  static constexpr float MaxRate = 3;

  static void Describe(Type<SpinDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  // A turn that is cut short still pays.
  void OnUIClose() override;

  void OnAdClick();
  void OnUpRateClick();
  void OnCloseClick();

 private:
  void OnUpdate() override;
  void SetRate(float rate);
  void SetRateText();
  int AmountOf(size_t row) const;
  // -1 when no row has any weight.
  int GetLuckyIndex() const;
  void TurnWheel();
  void StopWheel();
  void GetReward() const;

  Ref<SceneObject> circle;
  // Holds the sectors clockwise; the rows run the other way round.
  Ref<SceneObject> rewardParent;
  Ref<Text> rateText;
  std::vector<LuckyItem> _luckyItems;
  std::vector<Ref<LuckyRewardItem>> _items;
  float _rate = 1;
  int _luckyIndex = -1;
  bool _isStarted = false;
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentTurnTime = 0;
};

}  // namespace barricade
