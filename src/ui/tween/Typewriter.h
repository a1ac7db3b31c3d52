// Reveals the text on its object one symbol at a time, in scaled time, whenever it is enabled.
#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "engine/toolkit/Text.h"

namespace barricade {

class Typewriter : public Component {
 public:
  static void Describe(Type<Typewriter>& type);

  float delayBetweenSymbols = 0.1f;
  // One of them is played, at random, for each step.
  std::vector<std::shared_ptr<const AudioClip>> typeSoundEffects;
  Ref<AudioSource> audioSourceForTypeEffect;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine Reveal();

  Ref<Text> _textComponent;
};

}  // namespace barricade
