/*
 * Drives three kinds of marker. `LuckyPoint` runs by itself in an endless routine, while the other
 * two change only when their owner calls them. `RebirthLevelPoint` reads the player's levels
 * afresh on each refresh.
 */
#include "shell/widgets/MapPoints.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"

namespace barricade {

REGISTER_COMPONENT(LuckyPoint);

// Lights at odd sibling positions start one phase of 0.5 seconds late, so neighbours show opposite
// states.
void LuckyPoint::OnStart() { StartRoutine(Blink(Object().SiblingIndex() % 2 == 1 ? Dur : 0)); }

Routine LuckyPoint::Blink(float delay) {
  if (delay > 0) co_await Seconds(delay);
  for (bool on = true;; on = !on) {
    Object().Get<Image>()->SetEnabled(on);
    Object().Child(0).SetActive(!on);
    co_await Seconds(Dur);
  }
}

void RebirthLevelPoint::Describe(Type<RebirthLevelPoint>& type) {
  type.Field("passed", &RebirthLevelPoint::passed)
      .Field("noPass", &RebirthLevelPoint::noPass)
      .Field("starW", &RebirthLevelPoint::starW)
      .Field("starY", &RebirthLevelPoint::starY)
      .Field("levelText", &RebirthLevelPoint::levelText)
      .Field("focus", &RebirthLevelPoint::focus);
}
REGISTER_COMPONENT(RebirthLevelPoint);

void RebirthLevelPoint::RefreshPoint(int index) {
  constexpr int Span = CommonService::OneStarLevel;
  constexpr int MapLevels = 1000;
  const int maxLevel = Services::Common().MaxLevel();
  const int challenge = Services::Common().ChallengeLevel();
  // Integer division finds the thousand. With a `Span` of 50, index 3 and challenge level 1234
  // give 150 + 1000 = 1150, so the point runs from `before` = 1100 up to 1150.
  const int last = index * Span + challenge / MapLevels * MapLevels;
  const int before = last - Span;
  const bool reached = maxLevel >= before;

  starY->SetActive(last < maxLevel);
  passed->SetActive(reached);
  noPass->SetActive(!reached);
  focus->SetActive(before < challenge && challenge <= last);
  levelText->Object().SetActive(reached);
  // The clamp keeps points far behind at 50/50 and those ahead at 0/50. A highest level of 1120 on
  // the point above gives 20/50.
  levelText->SetText(fmt::format("{}/{}", std::clamp(maxLevel - before, 0, Span), Span));
}

void LevelPoint::Describe(Type<LevelPoint>& type) { type.Field("brightObj", &LevelPoint::brightObj); }
REGISTER_COMPONENT(LevelPoint);

void LevelPoint::SetBright(bool bright) {
  if (brightObj) brightObj->SetActive(bright);
}

void LevelPoint::SetCurrent(bool cur) {
  // The pulse never ends by itself, so it is killed first; it may stop at any size, hence the
  // reset to 1.
  tween::Kill(Object());
  Object().SetLocalScale(Vec3(1));
  if (cur) tween::Scale(Object(), 1.3f, 0.5f).WithLoops(Tween::Forever, LoopType::PingPong);
}

}  // namespace barricade
