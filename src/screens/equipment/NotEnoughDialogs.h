// The dialogs that send a player who is short of spar or tickets to where they are earned.
#pragma once

#include "core/Prelude.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class SparNotEnough : public UIBehaviour {
 public:
  static void Describe(Type<SparNotEnough>& type);
  static void Show(bool isAdvanceSpar);

  void OnUIShowArgs(bool isAdvanceSpar);

  void ToLevelClick();
  void ToLExploreClick();
  void ToShop();

 private:
  Ref<Image> sparIcon;
  Ref<Text> tipText;
  Ref<SceneObject> toLevelBtn;
  Ref<SceneObject> toExploreBtn;
};

class TicketNotEnough : public UIBehaviour {
 public:
  static void Describe(Type<TicketNotEnough>& type);
  static void Show();

  void OnToShop();
  void OnToTask();
};

}  // namespace barricade
