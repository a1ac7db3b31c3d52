/*
 * Places hand and speech from the target's local position at the start and again in every late
 * update, so they follow a target that moves or changes size.
 */
#include "shell/guide/GuideLayout.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/AnchoredRect.h"

namespace barricade {
namespace {

constexpr float FingerOverlap = 18;
constexpr float HandLength = 215;
constexpr float ScreenMargin = 30;

}  // namespace

REGISTER_COMPONENT(GuideLayout);

void GuideLayout::Describe(Type<GuideLayout>& type) {
  type.Field("target", &GuideLayout::target).Field("hand", &GuideLayout::hand).Field("speech", &GuideLayout::speech);
}

void GuideLayout::Arrange() {
  const Vec2 center = target->Object().LocalPosition();
  // Above the middle, things go below the target, and the other way round. A target 100 high at y
  // -200 gives side 1 and edge -150, so the fingertip lands at -168, inside it.
  const float side = center.y < 0 ? 1 : -1;
  const float edge = center.y + side * target->Size().y / 2;
  hand->SetLocalPosition({center.x, edge - side * FingerOverlap, 0});
  // The back of the hand turns towards the middle, where it stays on the screen.
  hand->SetLocalScale({center.x > 0 ? -1 : 1, -side, 1});

  // How far the speech may move from the middle. Zero at the least, so that one too large for the
  // screen is centred.
  const Vec2 room = glm::max((Object().Get<AnchoredRect>()->Size() - speech->Size()) / 2.0f - ScreenMargin, 0.0f);
  const Vec2 wanted{center.x, edge + side * (HandLength + speech->Size().y / 2)};
  speech->Object().SetLocalPosition(Vec3(glm::clamp(wanted, -room, room), 0));
}

}  // namespace barricade
