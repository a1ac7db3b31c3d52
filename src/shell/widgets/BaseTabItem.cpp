/*
 * Passes a tab's click to its owner and draws the selected or unselected look. A click changes
 * nothing by itself: `OnClick` calls the callback stored by `InitTab`, and the owner answers
 * through `SwitchTab`. `InitTab` must therefore come before the first click, as calling an empty
 * `std::function` throws.
 */
#include "shell/widgets/BaseTabItem.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"

namespace barricade {

void BaseTabItem::Describe(Type<BaseTabItem>& type) {
  type.Field("selectObj", &BaseTabItem::selectObj)
      .Field("unSelectObj", &BaseTabItem::unSelectObj)
      .Field("labels", &BaseTabItem::labels)
      .Field("content", &BaseTabItem::content)
      .Method("OnClick", &BaseTabItem::OnClick);
}
REGISTER_COMPONENT(BaseTabItem);

void BaseTabItem::OnClick() { _onSwitchTab(*this); }

void BaseTabItem::SwitchTab(bool show) {
  selectObj->SetActive(show);
  unSelectObj->SetActive(!show);
  if (content) content->SetActive(show);
}

void BaseTabItem::InitTab(SwitchCallback onSwitchTab, int /*index*/) { _onSwitchTab = std::move(onSwitchTab); }

void BaseTabItem::SetLabel(const std::string& label) {
  for (const Ref<Text>& text : labels) text->SetText(label);
}

void TeamTabItem::Describe(Type<TeamTabItem>& type) { type.Base<BaseTabItem>(); }
REGISTER_COMPONENT(TeamTabItem);

}  // namespace barricade
