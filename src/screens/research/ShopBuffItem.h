// One step of the online or the offline coin bonus: owned, for sale, or still locked.
#pragma once

#include "ui/widgets/SimpleScroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class ShopBuffData;

class ShopBuffItem : public SimpleCellView {
 public:
  static void Describe(Type<ShopBuffItem>& type);

  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
  void BuyClick();

 private:
  Ref<Image> icon;
  Ref<Text> desc;
  Ref<Text> costText;
  Ref<SceneObject> ownBtn;
  Ref<SceneObject> buyBtn;
  Ref<SceneObject> lockBtn;
  const ShopBuffData* _buffData = nullptr;
};

}  // namespace barricade
