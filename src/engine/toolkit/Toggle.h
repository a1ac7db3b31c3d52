// A switch, alone or as one of a group of which only one is on. With the attributes of Control.h:
//
//   <Toggle isOn="false" onMark="#Tick" offMark="#Cross" group="#Tabs" onValueChanged="Settings.SetMusic"/>
//   <ToggleGroup allowSwitchOff="false"/>
#pragma once

#include <vector>

#include "engine/reflect/Handlers.h"
#include "engine/toolkit/Control.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  // The member that is on, if any.
  Ref<Toggle> Selected() const;

  // Whether a click may switch off the one that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> members_;
};

class Toggle : public Control, public ClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);

  const Handlers& BoundHandlers() const override { return onValueChanged.handlers; }
  void OnPointerClick(const PointerEvent& event) override;

  // Active only while it is on, and only while it is off.
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
  // Joined when the toggle is created.
  Ref<ToggleGroup> group;
  BoundEvent<bool> onValueChanged;

 protected:
  void OnCreate() override;

 private:
  void ShowMarks();

  bool isOn_ = false;
};

}  // namespace engine
