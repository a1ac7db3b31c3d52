/*
 * Plays a jump over several levels as a timed show and pays its coins once. OnUIShowArgs works out
 * the award and starts a chain: SceneTween clears the field and walks the squad to the hole,
 * DialogTween opens the panel, and CountUp runs the numbers up and closes the view. Payment hangs
 * on `paid_`: it is made by PayAtOnce if a save comes during the show, and otherwise by OnUIClose.
 */
#include "screens/breakthrough/CrossAwardDialog.h"

#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/BarrierManager.h"
#include "battle/stage/BlackHole.h"
#include "battle/units/SoliderManager.h"
#include "engine/base/Time.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Breakthrough.h"
#include "model/economy/CommonService.h"
#include "model/services/BeforeSave.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/mainboard/CurrentCoin.h"

namespace barricade {
namespace {

// In scaled seconds.
constexpr float WalkSeconds = 3.5f;
// Walk, shrink, count and rest follow one another, 3.5 + 0.4 + 2 + 0.5 = 6.4 seconds; the pop
// overlaps the start of the count.
constexpr float ShrinkSeconds = 0.4f;
constexpr float PopSeconds = 0.3f;
constexpr float CountSeconds = 2;
constexpr float RestSeconds = 0.5f;

constexpr float SwollenHole = 1.3f;

// Every skipped level pays as the one in the middle would.
BigInt CoinsBetween(int start, int end) {
  // From 100 to 160 the rate is that of level 130, paid for 60 levels of average length.
  const BigInt perSecond = Services::Common().GetPerSecondCoinsByLevel((start + end) / 2, true, 1.0);
  return perSecond * CommonService::averLevelSeconds * (end - start);
}

}  // namespace

REGISTER_COMPONENT(CrossAwardDialog);

void CrossAwardDialog::Describe(Type<CrossAwardDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("coinText", &CrossAwardDialog::coinText)
      .Field("levelText", &CrossAwardDialog::levelText)
      .Field("targetLevelText", &CrossAwardDialog::targetLevelText)
      .Field("contentObj", &CrossAwardDialog::contentObj)
      .Field("tweenObj", &CrossAwardDialog::tweenObj)
      .Method("OnUIShowArgs", &CrossAwardDialog::OnUIShowArgs);
}

void CrossAwardDialog::Show(int startLevel, int endLevel, Action onDone) {
  OpenView<CrossAwardDialog>(startLevel, endLevel, std::move(onDone));
}

void CrossAwardDialog::OnUIShowArgs(int start, int end, const Action& done) {
  startLevel = start;
  endLevel = end;
  onDone = done;
  // Cleared together with the new award, before the subscription, so that a save can pay this
  // award.
  paid_ = false;
  addCoin = CoinsBetween(start, end);
  BeforeSave().Subscribe(this, &CrossAwardDialog::PayAtOnce);
  SceneTween();
}

void CrossAwardDialog::PayAtOnce() {
  // The exchange sets the flag as it tests it, so a second save pays nothing more.
  if (std::exchange(paid_, true)) return;
  // The save has to hold the new level along with the coins, although the show is still running.
  Services::Common().SetChallengeLevel(endLevel);
  Services::Common().ChangeCoin(addCoin);
}

void CrossAwardDialog::OnUIClose() {
  // Still there only if the view closes before DialogTween has removed it.
  if (darkHole) darkHole->DestroyNow();
  if (onDone) onDone();
  // Marks the award as paid even here, so that PayAtOnce does nothing if the save below calls it.
  if (!std::exchange(paid_, true)) CurrentCoin::AddCoinByTween(addCoin, Vec3(0), true);
  // The jump has landed: it is saved with its price, its award and the wait for the next.
  Services::SaveWithFrame();
  Toast(LString::CS_BreakAward_Dialog_1);
}

void CrossAwardDialog::SceneTween() {
  darkHole = OpenBreakthroughHole();
  ZombieSpawnManager::Ins()->ForceClearZombies();
  BarrierManager::Ins()->ForceClearBarrier();
  SoliderManager::Ins()->WalkToTarget(darkHole->Position());
  const auto resize = [this](float scale) { darkHole->SetLocalScale(Vec3(scale)); };
  // The delay gives the squad time to reach the hole; the soldiers are removed as it begins to
  // shrink from 1.3 to nothing.
  tween::Value(darkHole, SwollenHole, 0.0f, ShrinkSeconds, resize)
      .WithDelay(WalkSeconds)
      .OnStart([] { SoliderManager::Ins()->ForceClearSolider(); })
      .OnComplete([this] { DialogTween(); });
}

void CrossAwardDialog::DialogTween() {
  contentObj->SetActive(true);
  darkHole->Destroy();
  tweenObj->SetActive(true);
  tween::ScaleFrom(tweenObj, 0, PopSeconds);
  ShowDialog();
}

void CrossAwardDialog::ShowDialog() {
  levelText->SetText(std::to_string(startLevel));
  targetLevelText->SetText(std::to_string(endLevel));
  StartRoutine(CountUp());
}

Routine CrossAwardDialog::CountUp() {
  for (float elapsed = 0; elapsed < CountSeconds; elapsed += Time::Delta()) {
    // One second in, the share is 0.5: a jump from 100 to 160 shows 130 and half the coins.
    const float share = elapsed / CountSeconds;
    ShowLevel(Saturate(Lerp(static_cast<float>(startLevel), static_cast<float>(endLevel), share)));
    coinText->SetText(Utils::FormatBigInt(BigIntFromDouble(ToDouble(addCoin) * share)));
    co_await NextFrame();
  }
  // The loop ends before the share reaches 1, and its coins pass through a double, so the exact
  // end values are set here.
  ShowLevel(endLevel);
  coinText->SetText(Utils::FormatBigInt(addCoin));
  co_await Seconds(RestSeconds);
  CloseThis();
}

void CrossAwardDialog::ShowLevel(int level) {
  const std::string text = std::to_string(level);
  // The count runs every frame, but the number pops only when it changes.
  if (text == levelText->GetText()) return;
  levelText->SetText(text);
  // Ends the previous pop first, so that the next one does not start from a half-scaled text.
  tween::Complete(levelText->Object());
  tween::ScaleFrom(levelText->Object(), 1.5f, 0.1f);
}

}  // namespace barricade
