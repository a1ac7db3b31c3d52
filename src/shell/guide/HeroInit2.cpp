/*
 * Plays one routine on start: the screen goes black over the open rift, the battle is reset behind
 * it, and the picture returns with the next guide step. All fades and waits run in real time,
 * because the game clock stands still until ReturnToFirstDay sets it going.
 */
#include "shell/guide/HeroInit2.h"

#include "battle/flow/GameManager.h"
#include "battle/stage/BarrierManager.h"
#include "battle/stage/BlackHole.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/toolkit/Image.h"
#include "engine/tween/WidgetTweens.h"
#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "shell/guide/ModPlot.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

constexpr float FadeOutTime = 2;
constexpr float FadeInTime = 0.5f;
constexpr float NextStepWait = 1;
Ref<SceneObject> OpenRift() {
  Ref<SceneObject> rift = OpenRebirthHole();
  // The battle is frozen meanwhile.
  for (const Ref<ParticleSystem>& particles : rift->GetAllInChildren<ParticleSystem>()) particles->unscaledTime = true;
  return rift;
}

void ReturnToFirstDay() {
  BarrierManager::Ins()->ForceClearBarrier();
  ModPlot::Ins()->DestroyGuideHero();
  // One recruit must not inherit the levels that the show squad won.
  Services::Common().SetChallengeLevel(1);
  GameManager::Ins()->ResumeTheLevel();
  MainBoard::Ins()->ChangeGuideSkill(false);
  Time::SetScale(1);
}

void EnlistFirstHero() {
  const HeroPtr hero = Services::Package().AddHeroByRandom(RoleType::Warrior, DrawCardType::SR);
  // Without a free place the hero stays in the package, outside the team.
  if (TeamPlaceInfo* place = Services::Team().AnyNoHeroPlace()) hero->SetTeam(*place, false);
}

}  // namespace

REGISTER_COMPONENT(HeroInit2);

void HeroInit2::Describe(Type<HeroInit2>& type) { type.Field("black", &HeroInit2::black); }

Routine HeroInit2::Play() {
  tween::Fade(black, 1, FadeOutTime).WithEase(Ease::InCubic).InRealTime();
  const Ref<SceneObject> rift = OpenRift();
  co_await RealSeconds(FadeOutTime);

  // The wait and the fade end at about the same time, so a last tween step could still fight the
  // new fade over the alpha.
  tween::Kill(black);
  black->SetAlpha(1);
  tween::Fade(black, 0, FadeInTime).InRealTime();
  // From here to the reset nothing waits, so the change happens while the screen is black.
  rift->Destroy();
  ReturnToFirstDay();
  co_await RealSeconds(FadeInTime);

  Timer::EndOfFrame(EnlistFirstHero);
  // Must precede StartGuide, which shows whatever step is current. With its wait, that step comes
  // 3.5 real seconds after the start.
  ModPlot::Ins()->HideGuide(HeroInitStep::Rift);
  ModPlot::Ins()->StartGuide(NextStepWait);
}

}  // namespace barricade
