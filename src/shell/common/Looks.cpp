/*
 * Holds small shared helpers for sizing pictures and writing amounts.
 */
#include "shell/common/Looks.h"

#include "model/economy/Item.h"
#include "model/services/Utils.h"

namespace barricade {

void ShowAtOwnSize(Image& image, SpritePtr sprite) {
  // The sprite goes in first, because the native size is taken from it.
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

std::string AmountText(const Item& item) {
  return item.Type == ItemType::Coin ? Utils::FormatBigInt(item.FullAmount()) : std::to_string(item.Amount);
}

std::string CostText(const Item& price) {
  // With 3 owned of 5 needed, the 3 is red and "/5" keeps the label's own colour.
  return fmt::format("<color={}>{}</color>/{}", price.IsEnough() ? "#00FF00" : "red", price.NowAmount(), price.Amount);
}

}  // namespace barricade
