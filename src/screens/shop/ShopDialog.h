// The shop: diamonds for money or a video, and spar and tickets for diamonds.
#pragma once

#include <vector>

#include "model/economy/Item.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class SimpleScroller;
class TabButton;

class ShopDialog : public UIBehaviour {
 public:
  static constexpr int DiamondTab = 0;
  static constexpr int SparTab = 1;
  static constexpr int TicketTab = 2;

  static void Describe(Type<ShopDialog>& type);
  static void Show(int index);

  void OnUIShowArgs(int index);

 private:
  void OnTabClick(int index);

  Ref<SimpleScroller> diamondScroller;
  Ref<SimpleScroller> sparScroller;
  Ref<SimpleScroller> ticketScroller;
  Ref<TabButton> tabButton;
  // Shown on the diamond tab while the store has listed no products, as when its server is down.
  Ref<SceneObject> unreachableObj;
  // Read when their tab is first shown.
  std::vector<ShopItem> _sparList;
  std::vector<ShopItem> _ticketList;
};

}  // namespace barricade
