// The scripted end of the opening battle: the rift swallows the show squad, and the player's first hero takes over.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace barricade {

class HeroInit2 : public Component {
 public:
  static void Describe(Type<HeroInit2>& type);

 private:
  void OnStart() override { StartRoutine(Play()); }
  Routine Play();

  Ref<Image> black;
};

}  // namespace barricade
