// How a row of the research dialog answers a purchase.
#pragma once

#include "engine/tween/Tween.h"
#include "shell/audio/AudioManager.h"

namespace barricade {

inline void CelebratePurchase(SceneObject& icon) {
  PlaySfx("Audio/Intensify");
  tween::Complete(icon);
  tween::ScaleFrom(icon, 1.3f, 0.25f).InRealTime();
}

}  // namespace barricade
