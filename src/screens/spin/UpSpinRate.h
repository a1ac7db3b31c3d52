// Sells one step of the lucky wheel's multiplier.
#pragma once

#include <functional>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class UpSpinRate : public UIBehaviour {
 public:
  using TextSetter = std::function<void()>;
  using RateSetter = std::function<void(float)>;

  static void Describe(Type<UpSpinRate>& type);
  // setRate receives the whole new rate, not the step that was added to it.
  static void Show(float curRate, TextSetter setText, RateSetter setRate);

  void OnUIShowArgs(float curRate, const TextSetter& setText, const RateSetter& setRate);
  void OnBtnClick();

 private:
  Ref<Text> leftValue;
  Ref<Text> rightVal;
  Ref<Text> costText;
  // Fixed when the dialog opens, so the value shown is the value sold.
  float _toRate = 1;
  // Empty until OnUIShowArgs fills it; calling an empty std::function throws
  // std::bad_function_call.
  TextSetter _setText;
  RateSetter _setRate;
};

}  // namespace barricade
