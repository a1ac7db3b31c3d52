// An item's picture and amount. The templates Widgets/ItemIcon and Widgets/ItemCost are ready ones.
#pragma once

#include <string>

#include "model/economy/Item.h"

namespace engine {
class Image;
}

namespace barricade {

class ItemIcon : public Component {
 public:
  static void Describe(Type<ItemIcon>& type);

  // The picture takes its sprite's size, so scale an ancestor to make it smaller.
  virtual void SetItem(const Item& item);
  void OnlySetAmount(const Item& item);

  Ref<Image> icon;
  Ref<Text> amountText;
  std::string amountPrefix;
};

// A cost, as "owned/needed" with the first in red or green. The picture stays the template's.
class ItemIcon2 : public ItemIcon {
 public:
  static void Describe(Type<ItemIcon2>& type);

  void SetItem(const Item& item) override;
  void RefreshAmount();

 private:
  Item _item;
};

}  // namespace barricade
