// Walks a zombie straight ahead, more slowly while it is chilled.
#pragma once

#include "battle/stage/PoolManager.h"

namespace barricade {

class ZombieSimpleMove : public Component {
 public:
  static void Describe(Type<ZombieSimpleMove>& type);

  // With `disableMove`, later calls are ignored until `ResetMove`.
  void SimpleMove(bool move, bool disableMove = false);
  // Another call replaces the time that is left.
  void SlowDown(float time);
  void ResetMove();

  // Units a second, along the zombie's own axes.
  Vec3 speed{0, 0, 1};

 private:
  void OnUpdate() override;
  Routine Recover();
  void EndSlowDown();

  bool isMove = true;
  bool disableSimpleMove = false;
  float slowDownArgs = 1;
  float coldDown = 0;
  bool isCortinueRun = false;
  AttachedEffect coldEffect{"Prefabs/Effect/SlowDown"};
};

}  // namespace barricade
