// An amount of one kind of item: what every reward and price is stated in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/Types.h"
#include "model/services/Utils.h"

namespace barricade {

class Item {
 public:
  Item() = default;
  Item(ItemType type, int amount) : Type(type), Amount(amount) {}
  Item(int itemId, int amount) : Item(static_cast<ItemType>(itemId), amount) {}
  // The chips of a role.
  Item(RoleType type, int amount) : Item(100 + static_cast<int>(type), amount) {}
  // From the columns "ItemId" and "Amount".
  explicit Item(const JToken& data);
  // Any number of coins, even more than `Amount` can hold.
  static Item Coins(const BigInt& coins);

  // What is credited, and what a reward dialog should show.
  BigInt FullAmount() const { return manyCoins_.value_or(BigInt(Amount)); }
  // Credits it, coins included.
  void GetThis() const;

  // These four are not for coins.
  int NowAmount() const;
  bool IsEnough() const { return NowAmount() >= Amount; }
  // Spends without a check.
  void ConsumeThis() const;
  void ConsumeItem(const std::function<void(bool)>& onDone) const;

  static std::string GetName(ItemType type);
  static std::string GetTip(ItemType type, int amount);
  static std::string NotEnoughTip(ItemType type);
  static SpritePtr GetIcon(ItemType itemType);
  std::string Name() const { return GetName(Type); }
  std::string Desc() const;
  std::string GetTip() const { return GetTip(Type, Amount); }
  SpritePtr Icon() const { return GetIcon(Type); }

  bool operator==(const Item&) const = default;

  ItemType Type = ItemType::Coin;
  int Amount = 0;

 private:
  std::optional<BigInt> manyCoins_;
};

// An offer of the tables "ShopSpar" and "ShopTicket".
class ShopItem : public Item {
 public:
  explicit ShopItem(const JToken& row);

  int Index;
  // The price.
  int Diamond;
};

}  // namespace barricade
