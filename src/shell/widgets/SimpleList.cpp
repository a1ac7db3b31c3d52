/*
 * Clones a template cell for each element and keeps the cells in list order, so an index means the
 * same element in all methods. `Build` has to run first; the other methods work on the cells that
 * it made.
 */
#include "shell/widgets/SimpleList.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/ScrollView.h"

namespace barricade {

void SimpleList::Describe(Type<SimpleList>& type) { type.Field("template", &SimpleList::template_); }
REGISTER_COMPONENT(SimpleList);

void SimpleList::Build(const std::vector<std::any>& data) {
  // The flag is set even when the list is empty, so an empty first call also uses up the one
  // build.
  if (std::exchange(built_, true)) return;
  for (int index = 0; const std::any& element : data) {
    const Ref<SceneObject> cell = template_->Object().Clone(Object());
    cell->SetActive(true);
    _listItems.emplace_back(cell->Get<ListItem>())->SetData(element, index++);
  }
  template_->Object().SetActive(false);
}

// Elements beyond the number of cells are ignored; `at` throws when there are fewer.
void SimpleList::Rebind(const std::vector<std::any>& data) {
  for (size_t i = 0; i < _listItems.size(); ++i) _listItems[i]->SetData(data.at(i), static_cast<int>(i));
}

void SimpleList::RefreshData() {
  for (const Ref<ListItem>& item : _listItems) item->RefreshData();
}

void SimpleList::ScrollXTo(int index) {
  if (_listItems.empty()) return;
  // Cells made in this frame have not yet given the content its width.
  Layout::Flush();
  const Ref<ScrollView> view = Object().GetInParent<ScrollView>();
  // Cell 3 of 12 gives 0.25.
  const float share = static_cast<float>(index) / static_cast<float>(_listItems.size());
  view->SetNormalizedPosition({share, view->NormalizedPosition().y});
}

}  // namespace barricade
