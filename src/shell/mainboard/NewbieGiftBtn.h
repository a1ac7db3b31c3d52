// The button that shows the way to a new player's next gift, and hands it over.
#pragma once

#include "core/util/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace barricade {

struct BoxItemData;

class NewbieGiftBtn : public Singleton<NewbieGiftBtn> {
 public:
  static void Describe(Type<NewbieGiftBtn>& type);

  // With `tween` it pops up in the middle of the screen and then flies to its place.
  void ShowBtn(bool tween);
  void OnClick();

 private:
  void OnCreate() override;
  void SetUp();
  void ShowProgress();
  void FlyIn();

  Ref<SceneObject> newbieGiftObj;
  Ref<SceneObject> coinBg;
  Ref<SceneObject> tickBg;
  // Pictures a gift that is neither coins nor tickets.
  Ref<Image> itemIcon;
  Ref<SceneObject> x5Obj;
  Ref<SceneObject> x10Obj;
  Ref<SceneObject> progressObj;
  Ref<Text> targetLabel;
  Ref<Text> progressLabel;
  Ref<Image> progressSlider;
  Ref<SceneObject> getObj;
  Ref<Button> giftBtn;
  Ref<SceneObject> fx;
  // Null after the last gift.
  const BoxItemData* _data = nullptr;
};

}  // namespace barricade
