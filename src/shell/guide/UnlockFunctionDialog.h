// Announces a function that has just been unlocked, and hands over to the pointer at its button.
#pragma once

#include "model/economy/FunctionInfo.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace barricade {

class UnlockFunctionDialog : public UIBehaviour {
 public:
  static void Describe(Type<UnlockFunctionDialog>& type);
  static void Show(const FunctionInfo& info);

  void OnUIShowArgs(const FunctionInfo& info);
  void OnCloseClick();

 private:
  Ref<SceneObject> label;
  Ref<Image> icon;
  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<CanvasGroup> canvasGroup;
  FunctionInfo _info;
};

}  // namespace barricade
