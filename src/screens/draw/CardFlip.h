// A card that lies face down until it is turned over, in real time.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class CardFlip : public Component {
 public:
  static void Describe(Type<CardFlip>& type);

  void TurnAfter(float seconds);

 private:
  Ref<SceneObject> back, face;
  // Switched on at the moment when the face begins to show.
  Ref<SceneObject> burst;
};

}  // namespace barricade
