/*
 * Keeps one tab of a group of siblings active. `SetActive` only turns the toggle on; the look, the
 * contents and the event change in `HandleData`, which `OnToggleOn` calls when the tab was not
 * active yet.
 */
#include "shell/widgets/TabBtn.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Toggle.h"

namespace barricade {

void TabBtn::Describe(Type<TabBtn>& type) {
  type.Field("activeNode", &TabBtn::activeNode)
      .Field("disactiveNode", &TabBtn::disactiveNode)
      .Field("contents", &TabBtn::contents)
      .Field("onActiveChange", &TabBtn::onActiveChange)
      .Field("customArg", &TabBtn::customArg)
      .Field("isActived", &TabBtn::isActived)
      .Method("SetActive", &TabBtn::SetActive)
      .Method("OnToggleOn", &TabBtn::OnToggleOn);
}
REGISTER_COMPONENT(TabBtn);

void TabBtn::SetActive(bool active) {
  if (active) Object().Get<Toggle>()->SetOn(true);
}

void TabBtn::OnToggleOn(bool active) {
  if (active && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
  if (activeNode) activeNode->SetActive(active);
  if (disactiveNode) disactiveNode->SetActive(!active);
  isActived = active;
  // The siblings go first, so that contents shared with another tab are hidden by that one and
  // then shown again here.
  if (active) DeactivateSiblings();
  for (const Ref<SceneObject>& content : contents) content->SetActive(active);
  onActiveChange.Raise(active, customArg);
}

void TabBtn::DeactivateSiblings() {
  // Works on a copy of the child list, as the handlers raised by `HandleData` could change the
  // children.
  for (const SceneObject* sibling : std::vector(Object().Parent()->Children())) {
    const Ref<TabBtn> tab = sibling->Get<TabBtn>();
    if (tab && sibling != &Object() && sibling->IsActive()) tab->HandleData(false);
  }
}

}  // namespace barricade
