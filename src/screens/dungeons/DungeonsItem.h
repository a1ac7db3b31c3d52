// One dungeon in the dungeon dialog's list. A locked one can be looked at too.
#pragma once

#include "ui/widgets/SimpleScroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

struct DungeonsData;

class DungeonsItem : public SimpleCellView {
 public:
  static void Describe(Type<DungeonsItem>& type);

  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
  void OnClick();

 private:
  Ref<Image> mapBG;
  Ref<SceneObject> selectObj;
  Ref<Text> nameLabel;
  Ref<SceneObject> lockObj;
  const DungeonsData* dungeonsData = nullptr;
};

}  // namespace barricade
