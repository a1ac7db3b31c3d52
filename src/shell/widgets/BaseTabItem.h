// One tab of a `TabButton`. The template Widgets/TabItem is a ready one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

class BaseTabItem : public Component {
 public:
  using SwitchCallback = std::function<void(BaseTabItem&)>;

  static void Describe(Type<BaseTabItem>& type);

  virtual void OnClick();
  // Runs on the chosen tab before any tab is switched.
  virtual void SelectTween() {}
  virtual void SwitchTab(bool show);
  virtual void InitTab(SwitchCallback onSwitchTab, int index);
  void SetLabel(const std::string& label);

 protected:
  Ref<SceneObject> selectObj;
  Ref<SceneObject> unSelectObj;
  std::vector<Ref<Text>> labels;
  // A page that is shown only while the tab is selected; may be empty.
  Ref<SceneObject> content;

 private:
  SwitchCallback _onSwitchTab;
};

class TeamTabItem : public BaseTabItem {
 public:
  static void Describe(Type<TeamTabItem>& type);
};

}  // namespace barricade
