// Shows a list of rewards, and unless told otherwise credits them as it opens: callers do not.
#pragma once

#include <vector>

#include "model/economy/Item.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class CanvasGroup;
}

namespace barricade {

class ItemIcon;

class GetItemDialog : public UIBehaviour {
 public:
  static void Describe(Type<GetItemDialog>& type);
  static void Show(const std::vector<Item>& items);
  // For rewards that were credited before, when their showing could be cut short.
  static void ShowCredited(const std::vector<Item>& items);
  // In the place of the list that this opened last, if that is still open. What that list showed has been credited.
  static void ShowNext(const std::vector<Item>& items);

  void OnUIShowArgs(const std::vector<Item>& items, bool credit);

 private:
  void AddIcon(const Item& item, float height);

  Ref<SceneObject> label;
  Ref<CanvasGroup> canvasGroup;
  Ref<SceneObject> layoutParent;
  Ref<ItemIcon> template_;
};

}  // namespace barricade
