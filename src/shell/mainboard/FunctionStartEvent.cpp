/*
 * Swaps a button's two texts as the remaining time changes. Other types than `TimeThrough` never
 * subscribe and keep their texts as they are.
 */
#include "shell/mainboard/FunctionStartEvent.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "model/progress/TimeBreak.h"
#include "model/services/TimeUtil.h"

namespace barricade {

void FunctionStartEvent::Describe(Type<FunctionStartEvent>& type) {
  type.Field("type", &FunctionStartEvent::type)
      .Field("normalText", &FunctionStartEvent::normalText)
      .Field("timeText", &FunctionStartEvent::timeText);
}
REGISTER_COMPONENT(FunctionStartEvent);

void FunctionStartEvent::OnCreate() {
  if (type != FunctionType::TimeThrough) return;
  TimeBreak::OnTimeBreakTimeChanged().Subscribe(this, &FunctionStartEvent::UpdateTextState);
  UpdateTextState(TimeBreak::Remaining());
}

void FunctionStartEvent::UpdateTextState(int64_t remainTime) {
  // A button without `normalText` is left alone; one that has it needs `timeText` too.
  if (!normalText) return;
  const bool waiting = remainTime > 0;
  normalText->Object().SetActive(!waiting);
  timeText->Object().SetActive(waiting);
  // Exactly one hour already shows the hours; anything shorter drops them.
  const char* format = remainTime >= TimeUtil::OneH ? "HH:mm:ss" : "mm:ss";
  timeText->SetText(waiting ? TimeUtil::FormatTime(remainTime, format) : "--:--");
}

}  // namespace barricade
