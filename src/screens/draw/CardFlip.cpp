/*
 * Fakes a card's turn with scale alone: the back narrows to a line, then the face widens from one.
 */
#include "screens/draw/CardFlip.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"

namespace barricade {
namespace {

// No width and a little extra height, as a card seen from its edge.
const Vec3 EdgeOn{0, 1.1f, 1};

}  // namespace

REGISTER_COMPONENT(CardFlip);

void CardFlip::Describe(Type<CardFlip>& type) {
  type.Field("back", &CardFlip::back).Field("face", &CardFlip::face).Field("burst", &CardFlip::burst);
}

void CardFlip::TurnAfter(float seconds) {
  // Hides the face at once, through the wait and while the back narrows.
  face->SetLocalScale(EdgeOn);
  Sequence(this)
      .AppendWait(seconds)
      .Append(tween::Scale(back, EdgeOn, 0.1f).WithEase(Ease::InQuad))
      .AppendCall([this] {
        back->SetActive(false);
        burst->SetActive(true);
      })
      .Append(tween::Scale(face, 1, 0.25f).WithEase(Ease::OutBack))
      .InRealTime();
}

}  // namespace barricade
