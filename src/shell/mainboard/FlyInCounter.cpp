/*
 * Each reward waits in a map under its own flight number while a routine sends out the bursts.
 * Landing takes the entry out and credits it. A save or a disable credits whatever is still in the
 * map, so a landing after that finds no entry and pays nothing.
 */
#include "shell/mainboard/FlyInCounter.h"

#include "battle/stage/PoolManager.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"
#include "model/services/BeforeSave.h"
#include "shell/audio/AudioManager.h"
#include "shell/mainboard/FlyingPiece.h"

namespace barricade {

namespace {

constexpr float BurstInterval = 0.05f;
// A piece takes 0.4 x 2.5 = 1 second, the `FlightTime` that `Fly` waits after the last burst;
// change them together.
constexpr float FlightSpeed = 2.5f;
constexpr float FlightTime = 1;

}  // namespace

void FlyInCounter::Describe(Type<FlyInCounter>& type) { type.Field("coinLabel", &FlyInCounter::coinLabel); }

void FlyInCounter::OnEnable() { BeforeSave().Subscribe(this, &FlyInCounter::CreditAll); }

void FlyInCounter::OnDisable() {
  BeforeSave().Unsubscribe(this);
  CreditAll();
}

void FlyInCounter::FlyIn(const Item& reward, const Shower& shower) {
  inFlight_.emplace(++flights_, reward);
  StartRoutine(Fly(flights_, shower));
}

Routine FlyInCounter::Fly(int flight, Shower shower) {
  co_await NextFrame();
  for (int burst = 0; burst < shower.bursts; ++burst) {
    co_await Seconds(BurstInterval);
    Burst(shower);
  }
  co_await Seconds(FlightTime);
  Land(flight);
}

void FlyInCounter::Burst(const Shower& shower) {
  // The pool goes with the battle scene.
  if (!PoolManager::Ins()) return;
  for (int left = Random::Range(shower.fewest, shower.most + 1); left > 0; --left) {
    PoolManager::Take(shower.piece, shower.start).Get<FlyingPiece>()->FlyTo(shower.target->Position(), FlightSpeed);
  }
}

void FlyInCounter::Land(int flight) {
  tween::Kill(coinLabel);
  coinLabel->SetLocalScale(Vec3(1));
  tween::ScaleFrom(coinLabel, 1.3f, 0.2f);
  PlaySfx("Audio/Coin");
  if (const auto landed = inFlight_.extract(flight)) landed.mapped().GetThis();
}

void FlyInCounter::CreditAll() {
  // The map is emptied before the first credit, so a credit that leads back here cannot pay the
  // same reward twice.
  for (const auto& [flight, reward] : std::exchange(inFlight_, {})) reward.GetThis();
}

}  // namespace barricade
