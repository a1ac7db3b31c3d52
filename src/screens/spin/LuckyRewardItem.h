// One sector of the lucky wheel: its reward's name, picture and amount.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/text/BigInt.h"
#include "model/economy/Item.h"
#include "model/economy/LuckyItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class LuckyRewardItem : public Component {
 public:
  static void Describe(Type<LuckyRewardItem>& type);
  // A coin sector's amount is in minutes of offline income.
  static BigInt CoinsFor(int minutes);

  void SetItem(const LuckyItem& data);
  void SetAmount(int val);

 private:
  void SetIcon(SpritePtr sprite, float scale);

  Ref<Text> title;
  Ref<Text> amount;
  Ref<Image> icon;
  LuckyRewardType type_ = LuckyRewardType::Auto;
};

}  // namespace barricade
