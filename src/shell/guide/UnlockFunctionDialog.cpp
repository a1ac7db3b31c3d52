#include "shell/guide/UnlockFunctionDialog.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/WidgetTweens.h"
#include "shell/common/Views.h"
#include "shell/guide/ClickByUnlock.h"

namespace barricade {
namespace {

constexpr float EntryTime = 0.3f;

Tween AsEntry(const Tween& motion) { return motion.WithDelay(EntryTime).WithEase(Ease::OutCubic); }

}  // namespace

REGISTER_COMPONENT(UnlockFunctionDialog);

void UnlockFunctionDialog::Describe(Type<UnlockFunctionDialog>& type) {
  type.Field("label", &UnlockFunctionDialog::label)
      .Field("icon", &UnlockFunctionDialog::icon)
      .Field("titleText", &UnlockFunctionDialog::titleText)
      .Field("descText", &UnlockFunctionDialog::descText)
      .Field("canvasGroup", &UnlockFunctionDialog::canvasGroup)
      .Method("OnUIShowArgs", &UnlockFunctionDialog::OnUIShowArgs)
      .Method("OnCloseClick", &UnlockFunctionDialog::OnCloseClick);
}

void UnlockFunctionDialog::Show(const FunctionInfo& info) { OpenDialog<UnlockFunctionDialog>(info); }

void UnlockFunctionDialog::OnUIShowArgs(const FunctionInfo& info) {
  _info = info;
  PlayEntry();
  titleText->SetText(info.FunctionTitle);
  icon->SetSprite(info.Icon);
  icon->SetNativeSize();
  descText->SetText(info.FunctionDesc);
}

void UnlockFunctionDialog::PlayEntry() {
  AsEntry(tween::Fade(canvasGroup, 0, EntryTime).From());
  AsEntry(tween::LocalMoveX(canvasGroup->Object(), 100, EntryTime).From());
  label->SetActive(false);
  AsEntry(tween::ScaleFrom(label, 1.5f, EntryTime)).OnStart([stamp = label] { stamp->SetActive(true); });
}

void UnlockFunctionDialog::OnCloseClick() {
  CloseThis();
  ClickByUnlock::Show(_info.GuideText, _info.GuidePos);
}

}  // namespace barricade
