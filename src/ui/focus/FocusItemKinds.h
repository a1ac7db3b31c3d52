// Focus items that differ from the plain one in a single step.
#pragma once

#include <string>

#include "ui/focus/FocusItem.h"

namespace engine {
class InputField;
}

namespace barricade {

// Raises `OnGetFocus` even while clicks are switched off.
class FocusGuideItem : public FocusItem {
 public:
  static void Describe(Type<FocusGuideItem>& type);

  void OnFocused() override { AnnounceFocus(true); }
};

// On an input field. While focused, the text changes only by editing.
class FocusInputItem : public FocusItem {
 public:
  static void Describe(Type<FocusInputItem>& type);

  void OnFocused() override;
  void OnLostFocuse() override;
  void OnPointerDown() override { confirmEndsEditing_ = wasEditing_; }
  void OnPointerUp() override;

  // By default the one on the same object.
  Ref<InputField> inputItem;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::string strInput;
  bool isFoucsed = false;
  bool wasEditing_ = false;
  bool confirmEndsEditing_ = false;
};

// On a slider, which the left and right keys then move.
class FocusSliderItem : public FocusItem {
 public:
  static void Describe(Type<FocusSliderItem>& type);

  Ref<FocusItem> Get(FocusDirType dir, const FocusItems& list) override;

  // Key presses from one end to the other.
  int steps = 10;
};

// A short press clicks on release; a long one clicks again and again, in scaled time, while it lasts.
class FocusItemPress : public FocusItem {
 public:
  static void Describe(Type<FocusItemPress>& type);

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerDropped() override { EndPress(); }
  void OnLostFocuse() override;

  float needWaitforSec = 0.3f;
  int perSec = 15;

 private:
  void OnDisable() override;
  void OnDown();
  void EndPress();

  RoutineHandle repeat_;
  bool isDown = false;
  bool isLoseFocus = false;
};

// Before it searches, tries the items listed for that direction: Lefts, Rights, Ups, Downs.
class FocusItemMulti : public FocusItem {
 public:
  static void Describe(Type<FocusItemMulti>& type);
  // The first that exists and is active.
  static Ref<FocusItem> FindTheItem(const FocusItems& items);

  PerDirection<FocusItems> preferred;

 private:
  Ref<FocusItem> Find(FocusDirType dir, const FocusItems& list) override;
};

// Its search leaves out the items listed for that direction: LeftExcept and so on. A move to an explicit neighbour
// keeps its first focus.
class FocusItemWithExcept : public FocusItem {
 public:
  static void Describe(Type<FocusItemWithExcept>& type);
  static FocusItems Except(FocusItems l, const FocusItems& r);

  Ref<FocusItem> Get(FocusDirType dir, const FocusItems& list) override;

  PerDirection<FocusItems> excepted;

 private:
  Ref<FocusItem> Find(FocusDirType dir, const FocusItems& list) override;
};

}  // namespace barricade
