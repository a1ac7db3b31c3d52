/*
 * Turns elapsed time into a frame index and shows that sprite. Playback starts from `OnStart` with
 * `playOnLoad`, or else through `Play`; from then on `OnUpdate` advances it until a single run
 * ends or, in a loop, starts over.
 */
#include "shell/widgets/SpriteFrameAnim.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/toolkit/Image.h"

namespace barricade {

void SpriteFrameAnim::Describe(Type<SpriteFrameAnim>& type) {
  type.Field("sprites", &SpriteFrameAnim::sprites)
      .Field("duration", &SpriteFrameAnim::duration)
      .Field("coldTime", &SpriteFrameAnim::coldTime)
      .Field("isLoop", &SpriteFrameAnim::isLoop)
      .Field("playOnLoad", &SpriteFrameAnim::playOnLoad)
      .Field("setNativeSize", &SpriteFrameAnim::setNativeSize)
      .Field("playOnEnable", &SpriteFrameAnim::playOnEnable)
      .Method("PlayLoop", &SpriteFrameAnim::PlayLoop)
      .Method("PlayOnce", &SpriteFrameAnim::PlayOnce);
}
REGISTER_COMPONENT(SpriteFrameAnim);

void SpriteFrameAnim::OnEnable() {
  if (playOnEnable) Play(isLoop);
}

void SpriteFrameAnim::OnStart() {
  if (playOnLoad && !sprites.empty()) _isPlaying = true;
}

void SpriteFrameAnim::Play(bool loop) {
  if (playOnLoad || sprites.empty()) return;
  isLoop = loop;
  _playedTime = 0;
  _isPlaying = true;
}

void SpriteFrameAnim::OnUpdate() {
  if (!_isPlaying) return;
  // The pause between loops. `_playedTime` stands still, so the first frame stays for `coldTime`
  // and then for its own `duration`.
  if (_coldTime > 0) {
    _coldTime -= Time::Delta();
    return;
  }
  _playedTime += Time::Delta();
  // With a `duration` of 0.1, 0.25 seconds give frame 2. Four sprites run out at index 4.
  const int index = Saturate<int>(_playedTime / duration);
  if (index < std::ssize(sprites)) return ShowFrame(index);

  _playedTime = 0;
  _isPlaying = isLoop;
  // A single run leaves its last frame on show.
  if (!isLoop) return;
  _coldTime = coldTime;
  ShowFrame(0);
}

void SpriteFrameAnim::ShowFrame(int index) {
  // Most updates fall within the same frame, and nothing needs to be set again for them.
  if (std::exchange(_lastIndex, index) == index) return;
  if (const Ref<SpriteRenderer> renderer = Object().Get<SpriteRenderer>()) renderer->sprite = sprites.at(index);
  if (const Ref<Image> image = Object().Get<Image>()) {
    image->SetSprite(sprites.at(index));
    if (setNativeSize) image->SetNativeSize();
  }
}

}  // namespace barricade
