/*
 * A click ends the step set in the fields and, with nextGuide on, has ModPlot show the current one
 * after nextWait.
 */
#include "shell/guide/NextGuideByClick.h"

#include "engine/reflect/Type.h"
#include "shell/guide/ModPlot.h"

namespace barricade {

REGISTER_COMPONENT(NextGuideByClick);

void NextGuideByClick::Describe(Type<NextGuideByClick>& type) {
  type.Field("guideType", &NextGuideByClick::guideType)
      .Field("step", &NextGuideByClick::step)
      .Field("nextGuide", &NextGuideByClick::nextGuide)
      .Field("nextWait", &NextGuideByClick::nextWait)
      .Method("OnClick", &NextGuideByClick::OnClick);
}

void NextGuideByClick::OnClick() {
  // Goes first, because it moves the guide on to the step that StartGuide opens.
  ModPlot::Ins()->HideGuide({guideType, step});
  if (nextGuide) ModPlot::Ins()->StartGuide(nextWait);
}

}  // namespace barricade
