/*
 * Opens a dialog with one icon per item, cloned from a template cell. The three ways of opening
 * differ in whether the items are credited and whether an earlier list is replaced, and all of
 * them end in OnUIShowArgs.
 */
#include "shell/rewards/GetItemDialog.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "shell/common/StampEntry.h"
#include "shell/common/Views.h"
#include "shell/widgets/ItemIcon.h"

namespace barricade {
namespace {

// Held weakly, so that remembering the last list does not keep its group alive once it has closed.
struct LastOfSeries {
  std::weak_ptr<UIGroup> group;
};

}  // namespace

void GetItemDialog::Describe(Type<GetItemDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("label", &GetItemDialog::label)
      .Field("canvasGroup", &GetItemDialog::canvasGroup)
      .Field("layoutParent", &GetItemDialog::layoutParent)
      .Field("template", &GetItemDialog::template_)
      .Method("OnUIShowArgs", &GetItemDialog::OnUIShowArgs);
}
REGISTER_COMPONENT(GetItemDialog);

void GetItemDialog::Show(const std::vector<Item>& items) { OpenDialog<GetItemDialog>(items, true); }

void GetItemDialog::ShowCredited(const std::vector<Item>& items) { OpenDialog<GetItemDialog>(items, false); }

void GetItemDialog::ShowNext(const std::vector<Item>& items) {
  std::weak_ptr<UIGroup>& last = Global<LastOfSeries>().group;
  // A list that is already gone fails to lock, and the new one simply opens.
  if (const std::shared_ptr<UIGroup> open = last.lock()) open->BackThis();
  last = OpenDialog<GetItemDialog>(items, true);
}

void GetItemDialog::OnUIShowArgs(const std::vector<Item>& items, bool credit) {
  if (credit) {
    // Credited before anything is drawn, so the rewards do not depend on the display being
    // finished.
    for (const Item& item : items) item.GetThis();
  }
  PlayStampEntry(canvasGroup, label);
  const float height = template_->icon->Frame().Size().y;
  for (const Item& item : items) AddIcon(item, height);
  // Hidden only after the last clone, so that the cells are copied from an active template.
  template_->Object().SetActive(false);
}

void GetItemDialog::AddIcon(const Item& item, float height) {
  const Ref<ItemIcon> cell = template_->Object().Clone(layoutParent)->Get<ItemIcon>();
  cell->SetItem(item);
  // Gives every icon the template's height and keeps its proportions: a template of 100 and a
  // preferred height of 250 give a scale of 0.4. SetItem has to come first, because the height
  // measured is that of the item's own picture.
  const float scale = height / cell->icon->PreferredHeight();
  cell->icon->Object().SetLocalScale({scale, scale, 1});
}

}  // namespace barricade
