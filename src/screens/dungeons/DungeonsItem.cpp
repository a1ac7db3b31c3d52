/*
 * Fills one cell of the dungeon list from a DungeonsData record and passes clicks on to the open
 * DungeonsDialog. The dialog's CurType decides which cell looks selected, so a cell shows the
 * choice as it stood at its last UpdateCell.
 */
#include "screens/dungeons/DungeonsItem.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/progress/DungeonsService.h"
#include "model/services/Services.h"
#include "screens/dungeons/DungeonsDialog.h"

namespace barricade {

REGISTER_COMPONENT(DungeonsItem);

void DungeonsItem::Describe(Type<DungeonsItem>& type) {
  type.Field("mapBG", &DungeonsItem::mapBG)
      .Field("selectObj", &DungeonsItem::selectObj)
      .Field("nameLabel", &DungeonsItem::nameLabel)
      .Field("lockObj", &DungeonsItem::lockObj)
      .Method("OnClick", &DungeonsItem::OnClick);
}

void DungeonsItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  // The list may still move in the frame in which its dialog closes.
  if (!DungeonsDialog::Ins()) return;
  // The any must hold exactly a const DungeonsData*: any_cast throws on another type, even on the
  // non-const pointer.
  dungeonsData = std::any_cast<const DungeonsData*>(data);
  mapBG->SetSprite(Resources::Require<Sprite>(std::string("DungeonMaps/small/") + dungeonsData->MapIcon));
  selectObj->SetActive(dungeonsData->DungeonsType == DungeonsDialog::Ins()->CurType);
  nameLabel->SetText(LocalizedUtil::T(dungeonsData->MapText));
  // With an unlock level of 20 the lock shows at a MaxLevel of 19 and is gone at 20.
  lockObj->SetActive(Services::Common().MaxLevel() < dungeonsData->UnLockLevel);
}

void DungeonsItem::OnClick() { DungeonsDialog::Ins()->OnItemClick(dungeonsData->DungeonsType); }

}  // namespace barricade
