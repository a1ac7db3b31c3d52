/*
 * Keeps one toast object and replays it for each text. Show asks the tip layer to spawn the
 * template when there is no instance, then hands the text to Play, which restarts the motion from
 * transparent and one unit low. The object is deactivated at the end, not destroyed.
 */
#include "shell/common/CommonTip.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/Widget.h"
#include "engine/tween/WidgetTweens.h"
#include "shell/layers/ModTip.h"

namespace barricade {

namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.6f;
constexpr float RiseSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(CommonTip);

void CommonTip::Describe(Type<CommonTip>& type) {
  type.Field("content", &CommonTip::content).Field("canvasGroup", &CommonTip::canvasGroup);
}

void CommonTip::Show(const std::string& text) {
  if (!Ins() && ModTip::Ins()) ModTip::Ins()->Spawn("UI/CommonTip");
  // For a moment of a restart there is no layer to show it on.
  if (Ins()) Ins()->Play(text);
}

void CommonTip::Play(const std::string& text) {
  Object().SetActive(true);
  content->SetText(text);
  canvasGroup->alpha = 0;
  // Without this the earlier sequence could reach its closing call and deactivate the object under
  // the new text.
  _se.Kill();
  Object().SetPosition({0, -1, 0});
  // The hold is 2.0 - 0.2 - 0.6 = 1.2 seconds, which makes the whole run Duration long. The rise
  // is inserted at 0, so it runs beside the fade in.
  _se = Sequence(this)
            .Append(tween::Fade(canvasGroup, 1, FadeInSeconds))
            .AppendWait(Duration - FadeInSeconds - FadeOutSeconds)
            .Append(tween::Fade(canvasGroup, 0, FadeOutSeconds))
            .AppendCall([this] { Object().SetActive(false); })
            .Insert(0, tween::Move(Object(), Vec3(0), RiseSeconds));
  _se.InRealTime();
}

}  // namespace barricade
