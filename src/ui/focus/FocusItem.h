// An element that the arrow keys can reach and the confirm key can click.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/toolkit/AnchoredRect.h"
#include "ui/focus/FocusRoot.h"

namespace barricade {

enum class FocusDirType { Left, Right, Up, Down };
inline constexpr std::array<const char*, 4> FocusDirNames{"Left", "Right", "Up", "Down"};

// One `T` for each direction.
template <class T>
struct PerDirection {
  T& operator[](FocusDirType dir) { return values[static_cast<size_t>(dir)]; }

  std::array<T, 4> values{};
};

// Describes a `PerDirection` as four fields, named `prefix` + direction + `suffix`.
template <class Class, class T>
void DescribeDirections(Type<Class>& type, PerDirection<T> Class::*member, std::string prefix, std::string suffix) {
  for (size_t i = 0; i < FocusDirNames.size(); ++i) {
    type.Property(
        fmt::format("{}{}{}", prefix, FocusDirNames[i], suffix), [=](Class& item) { return (item.*member).values[i]; },
        [=](Class& item, T value) { (item.*member).values[i] = std::move(value); });
  }
}

class FocusItem;
using FocusItems = std::vector<Ref<FocusItem>>;

// It is registered from two frames after it is enabled, when its view has settled, until it is disabled.
class FocusItem : public Component {
 public:
  static void Describe(Type<FocusItem>& type);
  static float WeightByDot(float dot) { return dot > 0.9f ? 1000 : dot * 1000; }

  // Whether it can take the focus now: shown, enabled, and with an image that is neither greyed nor transparent.
  virtual bool IsActive() const;
  void SetActive(bool active) { isActive = active; }
  // In the world. `ignorePos` passes over `ForceFocusPos`.
  virtual Vec3 GetFocusPos(bool ignorePos) const;
  // What the focus pointer aims at.
  AnchoredRect& PointedRect() const;

  // Where that arrow key takes the focus; itself when nowhere.
  virtual Ref<FocusItem> Get(FocusDirType dir, const FocusItems& list);
  // The nearest and best aligned candidate in that direction, if any.
  Ref<FocusItem> Search(Vec3 dir, const FocusItems& list) const;
  // The search's score for the candidate in the direction that suits it best; 0 when none does.
  float BestScore(const FocusItem& candidate) const;

  virtual void OnFocused();
  virtual void OnLostFocuse();
  // The confirm key went down, came up, or came up too soon to count.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() { DoPointerClick(); }
  virtual void OnPointerDropped() {}
  virtual void DoPointerClick();

  // The item that holds its scope's first focus is picked when that scope becomes active. A press holds it, an arrow
  // that leaves the item releases it; the focus manager keeps which item holds it.
  void HoldFirst();
  void ReleaseFirst();
  // Enabled and not registered yet.
  bool IsRegistering() const { return registering_; }
  // Names the same element across instances of its view.
  std::string EncodeString() const;

  bool ForceFirstFocus = false;
  // Has the focus when its view opens, unless another item of the view holds it already. On a purchase, what is nearest
  // to it and spends nothing has it instead.
  bool FirstFocus = false;
  // The first focus that this item holds outlives the view, to be found again by its next instance.
  bool TraceFirstFocus = false;
  Ref<FocusRoot> Root;
  Ref<AnchoredRect> Target;
  Vec2 OffsetPos{0, 0};
  Ref<AnchoredRect> ForceFocusPos;
  // Off, the confirm key does not click.
  bool IsShowEffect = true;
  // Off, the pointer jumps here once instead of gliding.
  bool UseLerpEffect = true;
  bool IgnoreAlpha = false;
  // Inside a scroll view or grid list, brings itself into view and lets the keys run through the list first.
  bool FollowScrolling = false;
  // Spends what the player has. The focus comes to it only by an arrow key, or back to it after the player pressed it.
  bool IsPurchase = false;
  float DisWeight = 1;
  float AngleWeight = 1;
  float RootWeight = 0;
  // How well a candidate's direction must agree with the key's.
  float Dot = 0.2f;
  // In templates: DisableLeft, Left, and so on.
  PerDirection<bool> disabled;
  PerDirection<Ref<FocusItem>> neighbours;
  Event<> OnLoseFocus;
  Event<> OnGetFocus;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void FindRoot();
  // The step after the explicit neighbour; empty when there is nowhere to go.
  virtual Ref<FocusItem> Find(FocusDirType dir, const FocusItems& list);
  virtual float MinimumDot() const { return Dot; }
  // For a candidate that lies straight ahead.
  virtual float AlignmentBonus(const FocusItem& candidate, float nearness) const;
  float FamilyBonus(const FocusItem& candidate) const;
  // Empty unless set and active.
  Ref<FocusItem> Neighbour(FocusDirType dir);
  bool MayClick() const;
  void AnnounceFocus(bool raiseEvent);

 private:
  Routine Register();
  float Score(const FocusItem& candidate, Vec3 dir) const;

  bool isActive = true;
  RoutineHandle registration_;
  bool registering_ = false;
};

}  // namespace barricade
