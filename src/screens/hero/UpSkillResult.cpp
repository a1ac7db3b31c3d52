/*
 * Unrolls a band with the outcome and rolls it up on a click. _isTween is true from the start, so
 * a click counts only once the band is open, and further clicks are ignored while it closes.
 */
#include "screens/hero/UpSkillResult.h"

#include "engine/tween/WidgetTweens.h"
#include "shell/common/Views.h"

namespace barricade {

REGISTER_COMPONENT(UpSkillResult);

void UpSkillResult::Describe(Type<UpSkillResult>& type) {
  type.Base<UIBehaviour>()
      .Field("mask", &UpSkillResult::mask)
      .Field("successObj", &UpSkillResult::successObj)
      .Field("loseObj", &UpSkillResult::loseObj)
      .Method("OnUIShowArgs", &UpSkillResult::OnUIShowArgs)
      .Method("OnClose", &UpSkillResult::OnClose);
}

void UpSkillResult::Show(bool isSuccess, std::function<void()> cb) {
  OpenDialog<UpSkillResult>(isSuccess, std::move(cb));
}

void UpSkillResult::OnUIShowArgs(bool isSuccess, std::function<void()> cb) {
  _cb = std::move(cb);
  _targetSize = {mask->SizeDelta().x, 0};
  // From() makes the band grow from zero height to its laid-out size; the width stays.
  tween::Resize(mask, _targetSize, Duration).From().InRealTime().OnComplete([this] { _isTween = false; });
  successObj->SetActive(isSuccess);
  loseObj->SetActive(!isSuccess);
}

void UpSkillResult::OnClose() {
  if (_isTween) return;
  RunCallback();
  _isTween = true;
  tween::Resize(mask, _targetSize, Duration).InRealTime().OnComplete([this] { CloseThis(); });
}

void UpSkillResult::RunCallback() {
  // The callback is emptied before it runs, so when OnUIClose follows OnClose it finds nothing
  // left to run.
  if (const std::function<void()> cb = std::exchange(_cb, nullptr)) cb();
}

}  // namespace barricade
