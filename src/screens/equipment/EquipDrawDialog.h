// Sells one pick or five from the low or the advanced pool of equipment. It opens over the equipment dialog.
#pragma once

#include "engine/tween/Tween.h"
#include "model/economy/Item.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class EquipInfo;
class UITweener;

class EquipDrawDialog : public UIBehaviour {
 public:
  static void Describe(Type<EquipDrawDialog>& type);
  static void Show(bool isAdvanceDraw);
  static Item Price(bool isAdvance, bool once);
  // Pays for picks whose kind was complete already: in advanced spar, whichever the pool.
  static void ReturnSpar(int reAmount, bool isAdvance);

  void OnUIShowArgs(bool isAdvanceDraw);
  void OnUIResume(bool fromCover) override;
  // A draw that is paid for but still in its box is added to the collection unseen.
  void OnUIClose() override;

  void OnDrawClick(bool once);

 private:
  void SetShaking(bool shaking);
  void OpenBox();
  std::vector<EquipInfo*> TakePicks(int& refunds) const;

  Ref<SceneObject> contentObj;
  Ref<UITweener> boxTween;
  Ref<SceneObject> blockObj;
  std::vector<Ref<Image>> costIcons;
  Ref<Text> oneCostText;
  Ref<Text> fiveCostText;
  // What tells the pools apart.
  std::vector<Ref<SceneObject>> lowLooks;
  std::vector<Ref<SceneObject>> advanceLooks;
  bool _isAdvance = false;
  bool once_ = true;
  Tween swell_;
};

}  // namespace barricade
