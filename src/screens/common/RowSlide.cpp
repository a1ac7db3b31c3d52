/*
 * Builds the slide as one sequence: out to the left, a jump to the right, and back in.
 */
#include "screens/common/RowSlide.h"

namespace barricade {

Sequence SlideRow(Owner owner, Ref<SceneObject> face, float seconds, std::function<void()> whileAway) {
  constexpr float Distance = 900;
  const Vec3 home = face->LocalPosition();
  return Sequence(owner)
      .Append(tween::LocalMoveX(face, home.x - Distance, seconds))
      .AppendCall([face, home, whileAway = std::move(whileAway)] {
        // With home at x = 40, the face leaves to -860, reappears at 940 and returns to 40. The
        // content changes while it is away.
        face->SetLocalPosition(home + Vec3(Distance, 0, 0));
        if (whileAway) whileAway();
      })
      .Append(tween::LocalMoveX(face, home.x, seconds));
}

}  // namespace barricade
