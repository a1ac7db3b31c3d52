// What the coin and diamond counters share: an amount flies in as a shower of pieces and is credited when they land.
#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "model/economy/Item.h"

namespace barricade {

// Nothing in flight is lost: it is credited early before a save, and when the counter is disabled or destroyed.
class FlyInCounter : public Component {
 public:
  static void Describe(Type<FlyInCounter>& type);

 protected:
  struct Shower {
    // The template of one piece.
    const char* piece;
    Vec3 start;
    Ref<SceneObject> target;
    int bursts;
    // How many pieces a burst has.
    int fewest;
    int most;
  };

  void OnEnable() override;
  void OnDisable() override;
  // Only while the counter is active and enabled.
  void FlyIn(const Item& reward, const Shower& shower);

  Ref<SceneObject> coinLabel;

 private:
  Routine Fly(int flight, Shower shower);
  static void Burst(const Shower& shower);
  void Land(int flight);
  void CreditAll();

  std::map<int, Item> inFlight_;
  int flights_ = 0;
};

}  // namespace barricade
