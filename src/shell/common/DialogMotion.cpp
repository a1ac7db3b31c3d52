/*
 * Animates a dialog's opening with two independent components, each acting once in OnStart. One
 * grows a rectangle's height from zero, the other slides its object in and asks for the opening
 * sound. Both take the layout they find at the start as the place to end.
 */
#include "shell/common/DialogMotion.h"

#include "battle/stage/SoundManager.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/tween/WidgetTweens.h"

namespace barricade {

REGISTER_COMPONENT(DialogMask);
REGISTER_COMPONENT(DialogTween);

void DialogMask::Describe(Type<DialogMask>& type) {
  type.Requires<AnchoredRect>().Field("duration", &DialogMask::duration).Field("ease", &DialogMask::ease);
}

void DialogMask::OnStart() {
  const Ref<AnchoredRect> rect = Object().Get<AnchoredRect>();
  // Read before the height is set to 0, since this is the size the tween must come back to.
  const Vec2 size = rect->Size();
  const Vec2 centre{0.5f, 0.5f};
  rect->SetAnchors(centre, centre);
  rect->SetSize({size.x, 0});
  tween::Resize(rect, size, duration).WithEase(ease).InRealTime();
}

void DialogTween::Describe(Type<DialogTween>& type) {
  type.Field("tweenType", &DialogTween::tweenType)
      .Field("offset", &DialogTween::offset)
      .Field("duration", &DialogTween::duration)
      .Field("ease", &DialogTween::ease);
}

void DialogTween::OnStart() {
  const Vec3 away = tweenType == DialogTweenType::FromBottom ? Vec3(0, -offset, 0) : Vec3(offset, 0, 0);
  // From() makes the given position the start and the present one the end: with an offset of 1100,
  // FromRight starts at x + 1100 and comes back to x.
  tween::LocalMove(Object(), Object().LocalPosition() + away, duration).From().WithEase(ease).InRealTime();
  if (const Ref<SoundManager> sounds = SoundManager::Ins()) sounds->PlayMusicByType(MusicType::OpenDialog);
}

}  // namespace barricade
