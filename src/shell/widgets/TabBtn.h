// A tab that is a toggle, and whose siblings are the other tabs. The template Widgets/TabBtn is a ready one.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/reflect/Handlers.h"

namespace barricade {

// Whether the tab is active now, and its `customArg`.
using TabBtnEvent = BoundEvent<bool, std::string>;

class TabBtn : public Component {
 public:
  static void Describe(Type<TabBtn>& type);

  // Selects this tab; false does nothing.
  void SetActive(bool active);
  void OnToggleOn(bool active);

  TabBtnEvent onActiveChange;
  bool isActived = false;

 private:
  void HandleData(bool active);
  void DeactivateSiblings();

  Ref<SceneObject> activeNode;
  Ref<SceneObject> disactiveNode;
  std::vector<Ref<SceneObject>> contents;
  std::string customArg;
};

}  // namespace barricade
