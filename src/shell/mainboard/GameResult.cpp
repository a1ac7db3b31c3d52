/*
 * Shows one of three banners and runs its animation to the end. `Show` switches the panels, kills
 * the running sequence and builds a new one: win and lose slide two strips across the screen,
 * while the pass banner pulses in place to the alarm music. `Finish` then hides the panels.
 */
#include "shell/mainboard/GameResult.h"

#include "battle/stage/SoundManager.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Graphic.h"
#include "engine/tween/WidgetTweens.h"
#include "shell/Ports.h"

namespace barricade {

namespace {

constexpr float OffScreen = 1000;
// A strip drifts this far either side of the middle while it is read.
constexpr float Drift = 50;

void PlaceAtX(SceneObject& object, float x) {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

REGISTER_COMPONENT(GameResult);

void GameResult::Describe(Type<GameResult>& type) {
  type.Field("winBgObj", &GameResult::winBgObj)
      .Field("winTextObj", &GameResult::winTextObj)
      .Field("loseBgObj", &GameResult::loseBgObj)
      .Field("loseTextObj", &GameResult::loseTextObj)
      .Field("passBg", &GameResult::passBg)
      .Field("passTextObj", &GameResult::passTextObj);
}

void GameResult::Show(ShowType type) {
  showType = type;
  ShowPanel(type);
  _tw.Kill();
  if (type == ShowType::Win) {
    _tw = SlideStrips(winBgObj, winTextObj);
  } else if (type == ShowType::Lose) {
    _tw = SlideStrips(loseBgObj, loseTextObj);
  } else {
    SoundManager::Ins()->PlayMusicByType(MusicType::Alarm);
    _tw = PulsePass();
  }
  _tw.OnComplete([this] { Finish(); });
}

// The background runs on its own, a little ahead of the text.
Sequence GameResult::SlideStrips(Ref<SceneObject> background, Ref<SceneObject> text) {
  const auto moveBackground = [background](float x, float seconds) {
    return [=] { tween::LocalMoveX(background, x, seconds); };
  };
  // The background's moves are started by calls and do not belong to `_tw`, so killing that
  // sequence does not stop one already under way.
  tween::Kill(background);
  PlaceAtX(*background, -OffScreen);
  PlaceAtX(*text, -OffScreen);
  // The background sets off at 0 s and the text at 0.15 s. Both drift from 0.5 s to 1.3 s, and the
  // text is gone at 1.6 s.
  return Sequence(this)
      .AppendCall(moveBackground(-Drift, 0.35f))
      .AppendWait(0.15f)
      .Append(tween::LocalMoveX(text, -Drift, 0.35f))
      .AppendCall(moveBackground(Drift, 0.8f))
      .Append(tween::LocalMoveX(text, Drift, 0.8f))
      .AppendCall(moveBackground(OffScreen, 0.29f))
      .Append(tween::LocalMoveX(text, OffScreen, 0.3f));
}

Sequence GameResult::PulsePass() {
  // One that was cut short has left them midway.
  ResetPass();
  // Three ping-pong loops end at scale 1.3 and the fade ends at 0, so the reset is needed to show
  // the banner at rest for the last half second.
  return Sequence(this)
      .Append(tween::Scale(passTextObj, 1.3f, 0.5f).WithLoops(3, LoopType::PingPong))
      .Insert(0, tween::Fade(passBg, 0, 0.5f).WithLoops(3))
      .AppendCall([this] { ResetPass(); })
      .AppendWait(0.5f);
}

void GameResult::ResetPass() {
  passTextObj->SetLocalScale(Vec3(1));
  passBg->SetAlpha(1);
}

// An empty `type` equals none of the three, which switches every panel off.
void GameResult::ShowPanel(std::optional<ShowType> type) {
  winBgObj->Parent()->SetActive(type == ShowType::Win);
  loseBgObj->Parent()->SetActive(type == ShowType::Lose);
  passBg->Object().Parent()->SetActive(type == ShowType::Pass);
}

void GameResult::Finish() {
  ShowPanel(std::nullopt);
  if (showType == ShowType::Lose) ShellPorts::Get().ShowRebirthDialog();
}

}  // namespace barricade
