/*
 * Lets the player pick one of two display modes while game time stands still. Opening marks the
 * mode in force, SetModeUI changes only the pending choice and its look, and OnOkClick stores that
 * choice before closing. Closing sets the clock going and starts the guide.
 */
#include "shell/guide/ChooseMode.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"

namespace barricade {
namespace {

constexpr float FirstGuideWait = 5;

void ShowOption(const Ref<SceneObject>& option, bool chosen) {
  option->FindDescendant("Chosen")->SetActive(chosen);
  // A tween left from a quick change of choice would otherwise go on pulling the scale towards its
  // old end.
  tween::Kill(option);
  // Real time is needed here, because OnUIShow has set the time scale to 0.
  tween::Scale(option, chosen ? ChooseMode::SelectScale : Vec3(1), 0.2f).InRealTime();
}

}  // namespace

REGISTER_COMPONENT(ChooseMode);

void ChooseMode::Describe(Type<ChooseMode>& type) {
  type.Base<UIBehaviour>()
      .Field("normal", &ChooseMode::normal)
      .Field("real", &ChooseMode::real)
      .Method("SetModeUI", &ChooseMode::SetModeUI)
      .Method("OnOkClick", &ChooseMode::OnOkClick);
}

void ChooseMode::Show() { OpenDialog<ChooseMode>(); }

void ChooseMode::OnUIShow(const Arguments& /*args*/) {
  Time::SetScale(0);
  SetModeUI(Services::Common().BloodyMode);
}

void ChooseMode::OnUIClose() {
  Time::SetScale(1);
  // This hangs on the closing and not on the OK button, so the guide doesn't depend on a confirmed
  // choice.
  ModPlot::Ins()->StartGuide(FirstGuideWait);
}

void ChooseMode::SetModeUI(bool realMode) {
  _realMode = realMode;
  ShowOption(normal, !realMode);
  ShowOption(real, realMode);
}

void ChooseMode::OnOkClick() {
  UseMode(_realMode);
  CloseThis();
}

void ChooseMode::UseMode(bool realMode) {
  Services::Common().BloodyMode = realMode;
  StatEvent::Mode.Trigger({{"Mode", realMode ? "Real" : "Normal"}});
}

}  // namespace barricade
