// Ends a step of the guide when its button is pressed, and starts the next.
#pragma once

#include "engine/scene/Component.h"
#include "model/Types.h"

namespace barricade {

class NextGuideByClick : public Component {
 public:
  static void Describe(Type<NextGuideByClick>& type);

  void OnClick();

 private:
  GuideType guideType = GuideType::None;
  int step = 0;
  bool nextGuide = true;
  float nextWait = 0.3f;
};

}  // namespace barricade
