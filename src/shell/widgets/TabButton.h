// A bar of `BaseTabItem` tabs, of which one is selected.
//
//   <Use template="Kit/Tabs"> <TabButton tabTemplate="#Tab"/> <Use template="Widgets/TabItem"/> </Use>
#pragma once

#include "shell/widgets/BaseTabItem.h"

namespace barricade {

class TabButton : public Component {
 public:
  // Hears of every click, also on the tab that is selected already, but not of the default tab at the start.
  using TabClick = std::function<void(int index)>;

  static void Describe(Type<TabButton>& type);

  // Takes the tabs that stand below this object.
  void Init(TabClick tabClick, int defaultIndex = 0);
  // Makes the tabs from `tabTemplate`.
  void InitTab(int count, TabClick tabClick, const std::function<std::string(int)>& getLabel, int defaultIndex = 0);
  // As a click on that tab.
  void SwitchTab(int index);

  const std::vector<Ref<BaseTabItem>>& Tabs() const { return _tabItems; }

 private:
  void OnStart() override;
  void Connect(TabClick tabClick, int defaultIndex);
  void OnSwitchTab(BaseTabItem& target);

  Ref<BaseTabItem> tabTemplate;
  bool autoInit = false;
  std::vector<Ref<BaseTabItem>> _tabItems;
  TabClick _tabClick;
};

}  // namespace barricade
