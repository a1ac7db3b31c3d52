// Plays the battle's sounds, each on a source of its own, at the player's sound-effect volume.
#pragma once

#include <deque>

#include "core/util/Singleton.h"
#include "engine/base/Enum.h"

namespace engine {
class AudioSource;
}

namespace barricade {

// Each is the clip of its name under "Audio/".
NAMED_ENUM(MusicType, ZombieDead = 0, Ready = 1, Fire = 2, Attack = 3, ZombieScream = 4, Rebirth = 5, Bomb = 6,
           Grenade = 7, Intensify = 8, Thunder = 9, Alarm = 10, Flame = 11, OpenDialog = 12, Freeze = 13, BossDead = 14,
           BossCome = 15, Snipe = 16, BatteryShoot = 17);

class SoundManager : public Singleton<SoundManager> {
 public:
  void PlayMusicByType(MusicType type, float delayTime = 0);

 private:
  Ref<AudioSource> TakeFreeSource();

  std::deque<Ref<AudioSource>> tempAudioSources;
};

}  // namespace barricade
