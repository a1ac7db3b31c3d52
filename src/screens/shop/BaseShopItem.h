// The cells of the shop that sell a pack of items for diamonds.
#pragma once

#include <optional>

#include "model/economy/Item.h"
#include "ui/widgets/SimpleScroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class BaseShopItem : public SimpleCellView {
 public:
  static void Describe(Type<BaseShopItem>& type);

  // `data` is a `ShopItem`.
  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
  void OnBuyClick();

 protected:
  virtual SpritePtr GetIcon() const = 0;

  std::optional<ShopItem> Item;

 private:
  Ref<Image> icon;
  Ref<Text> nameText;
  Ref<Text> amountText;
  Ref<Text> costText;
};

class ShopSparItem : public BaseShopItem {
 public:
  static void Describe(Type<ShopSparItem>& type);

 private:
  SpritePtr GetIcon() const override { return Item->Icon(); }
};

class ShopTicketItem : public BaseShopItem {
 public:
  static void Describe(Type<ShopTicketItem>& type);

 private:
  SpritePtr GetIcon() const override;
};

}  // namespace barricade
