/*
 * Collects or clones the tabs, hands each a callback into this bar, and keeps their states in
 * step. `Init` and `InitTab` both end in `Connect`; from then on clicks and `SwitchTab` take the
 * same path through `OnSwitchTab`.
 */
#include "shell/widgets/TabButton.h"

#include "engine/reflect/Type.h"

namespace barricade {

void TabButton::Describe(Type<TabButton>& type) {
  type.Field("tabTemplate", &TabButton::tabTemplate).Field("autoInit", &TabButton::autoInit);
}
REGISTER_COMPONENT(TabButton);

void TabButton::OnStart() {
  if (autoInit) Init({});
}

void TabButton::Init(TabClick tabClick, int defaultIndex) {
  _tabItems = Object().GetAllInChildren<BaseTabItem>();
  Connect(std::move(tabClick), defaultIndex);
}

void TabButton::InitTab(int count, TabClick tabClick, const std::function<std::string(int)>& getLabel,
                        int defaultIndex) {
  _tabItems.clear();
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> tab = tabTemplate->Object().Clone(Object());
    // The template may be inactive, and a clone would be too.
    tab->SetActive(true);
    _tabItems.emplace_back(tab->Get<BaseTabItem>())->SetLabel(getLabel(i));
  }
  Connect(std::move(tabClick), defaultIndex);
  tabTemplate->Object().SetActive(false);
}

void TabButton::Connect(TabClick tabClick, int defaultIndex) {
  _tabClick = std::move(tabClick);
  for (int i = 0; i < std::ssize(_tabItems); ++i) {
    _tabItems[i]->InitTab([bar = Ref<TabButton>(this)](BaseTabItem& tab) { bar->OnSwitchTab(tab); }, i);
    // Goes straight to the tab, so `_tabClick` is not called for the default.
    _tabItems[i]->SwitchTab(i == defaultIndex);
  }
}

void TabButton::SwitchTab(int index) { OnSwitchTab(*_tabItems.at(index)); }

void TabButton::OnSwitchTab(BaseTabItem& target) {
  target.SelectTween();
  // The callback may close the view.
  for (int i = 0; IsAlive() && i < std::ssize(_tabItems); ++i) {
    const bool chosen = _tabItems[i].Get() == &target;
    _tabItems[i]->SwitchTab(chosen);
    if (chosen && _tabClick) _tabClick(i);
  }
}

}  // namespace barricade
