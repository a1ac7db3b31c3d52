// Labels that follow the wallet. The templates Widgets/CoinAmount and Widgets/ItemAmount are ready ones.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "model/Types.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class CoinAmount : public Component {
 public:
  static void Describe(Type<CoinAmount>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Ref<Text> amountText;
};

// For every kind but coins.
class ItemAmount : public Component {
 public:
  static void Describe(Type<ItemAmount>& type);

  // Follows another kind from now on. For a label that is shown.
  void SetType(ItemType kind);
  // Diamonds lead to the shop; other kinds do nothing.
  void OnClick();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void Refresh();

  ItemType type = ItemType::Diamond;
  // May be empty. It takes its sprite's size.
  Ref<Image> iconImg;
  Ref<Text> amountText;
};

}  // namespace barricade
