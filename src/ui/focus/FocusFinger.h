// The focus pointer, which follows the focused item. Kit/FocusPointer is its template.
#pragma once

#include "core/util/Singleton.h"
#include "ui/focus/FocusItem.h"

namespace barricade {

class FocusFinger : public Singleton<FocusFinger> {
 public:
  static void Describe(Type<FocusFinger>& type);

  void SetData(Ref<FocusItem> item);
  void SetPositionDir(Vec2 pos) { traContent->Object().SetPosition(Vec3(pos, 0)); }

  // Centred on the item, and shown only while the item is.
  Ref<AnchoredRect> traContent;
  // Gives `traContent` the item's size too, for a frame around it.
  bool fitItem = false;

 private:
  void OnLateUpdate() override;

  Ref<FocusItem> _item;
};

}  // namespace barricade
