// Lays a guide's target over a real button of the topmost menu view, wherever that is and however it moves. The
// pointer reaches the button itself; a remote's click on the target is passed on to it. While another guide view lies
// over its own, it steps aside: it neither blocks, dims nor holds the remote's keys.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/reflect/Handlers.h"
#include "engine/scene/Component.h"

namespace engine {
class AnchoredRect;
class Control;
class ScrollView;
}  // namespace engine

namespace barricade {

class FollowButton : public Component {
 public:
  // In place of a handler: the button that the back key clicks.
  static constexpr std::string_view WayOut = "cancel";

  static void Describe(Type<FollowButton>& type);

  // Empty while there is none, as when an unforeseen dialog lies over it.
  Ref<Control> Followed() const;
  // The same, but empty also while its guide view is not the top one: the button that it shows the player.
  Ref<Control> Shown() const;
  void Press() const;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { UnlockList(); }

  bool Matches(const Control& button) const;
  Ref<Control> Find() const;
  void Adopt(Control& button);
  void LockList(Ref<ScrollView> list);
  void UnlockList();
  void Cover(const AnchoredRect& rect) const;

  // "Class.Method" of the button; the first such one counts. Without, it is the button nearest to the target.
  std::string handler;
  // If set, only buttons on or below an object of this name count.
  std::string within;
  Ref<AnchoredRect> target;
  // Active only while the button is shown, so that the guide never blocks a screen it does not point into.
  Ref<SceneObject> content;
  // After the button's own handlers.
  BoundEvent<> onPressed;

  Ref<Control> button_;
  // The list that the button is in, which must not scroll it out of reach, and the axes it had.
  Ref<ScrollView> lockedList_;
  bool listHorizontal_ = false;
  bool listVertical_ = false;
};

}  // namespace barricade
