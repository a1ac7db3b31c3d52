#include "battle/units/ZombieSimpleMove.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(ZombieSimpleMove);

void ZombieSimpleMove::Describe(Type<ZombieSimpleMove>& type) { type.Field("speed", &ZombieSimpleMove::speed); }

void ZombieSimpleMove::OnUpdate() {
  if (isMove) Object().Translate(speed * (Time::Delta() * slowDownArgs));
}

void ZombieSimpleMove::SimpleMove(bool move, bool disableMove) {
  if (disableSimpleMove) return;
  isMove = move;
  disableSimpleMove = disableMove;
}

void ZombieSimpleMove::SlowDown(float time) {
  coldDown = time;
  if (isCortinueRun) return;
  slowDownArgs = 0.4f;
  if (!Object().IsActive()) return;
  coldEffect.Show(Object());
  StartRoutine(Recover());
}

Routine ZombieSimpleMove::Recover() {
  constexpr float Tick = 0.1f;
  isCortinueRun = true;
  while (coldDown >= 0) {
    coldDown -= Tick;
    co_await Seconds(Tick);
  }
  // The lock stays: a zombie among the soldiers must not take up its straight walk again.
  EndSlowDown();
}

void ZombieSimpleMove::EndSlowDown() {
  coldDown = 0;
  slowDownArgs = 1;
  isCortinueRun = false;
  coldEffect.Hide();
}

void ZombieSimpleMove::ResetMove() {
  EndSlowDown();
  disableSimpleMove = false;
}

}  // namespace barricade
