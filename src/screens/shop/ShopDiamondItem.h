// A cell of the shop's diamond tab: a product of the store, or the free video.
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "ui/widgets/SimpleScroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class IAPProduct;

class ShopDiamondItem : public SimpleCellView {
 public:
  static constexpr int AdToDiamond = 100;
  // The seconds from one free video to the next.
  static constexpr int64_t AdInterval = 1800;

  static void Describe(Type<ShopDiamondItem>& type);

  // `data` is a `std::shared_ptr<IAPProduct>`; a null one stands for the video.
  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
  void OnBuyClick();
  void OnAdClick();

 private:
  void ShowOffer(const std::string& picture, int diamonds);
  void SetAdStatus();

  Ref<Image> icon;
  Ref<Text> amountText;
  Ref<Text> costText;
  Ref<Text> timeText;
  Ref<SceneObject> buyBtn;
  Ref<SceneObject> adBtn;
  // The video button's caption, shown while a video can be watched.
  Ref<SceneObject> label;
  std::shared_ptr<IAPProduct> _iap;
};

}  // namespace barricade
