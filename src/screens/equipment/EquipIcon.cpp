/*
 * Draws one kind of equipment: its picture on the background of its grade, the amount owned, a
 * mark for a complete set, and optionally name and description. SetEquip fills the whole tile and
 * ends in SetNameAndDesc, which can also be called alone to change just the texts. The colour of a
 * name comes from the open EquipDialog.
 */
#include "screens/equipment/EquipIcon.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/services/Utils.h"
#include "model/upgrades/EquipInfo.h"
#include "screens/equipment/EquipDialog.h"
#include "shell/common/Looks.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

// The pictures count from 1.
constexpr int PictureOffset = 99;

// Whatever is neither One nor Total falls through to the value of the complete set.
std::string DescOf(const EquipInfo& info, EquipDescType type) {
  if (type == EquipDescType::One) return info.Desc();
  return type == EquipDescType::Total ? info.TotalDesc() : info.MaxDesc();
}

}  // namespace

REGISTER_COMPONENT(EquipIcon);

void EquipIcon::Describe(Type<EquipIcon>& type) {
  type.Field("selectBg", &EquipIcon::selectBg)
      .Field("qualityBg", &EquipIcon::qualityBg)
      .Field("qualityIcon", &EquipIcon::qualityIcon)
      .Field("icon", &EquipIcon::icon)
      .Field("amountText", &EquipIcon::amountText)
      .Field("nameText", &EquipIcon::nameText)
      .Field("descText", &EquipIcon::descText)
      .Field("maxObj", &EquipIcon::maxObj)
      .Field("titleColor", &EquipIcon::titleColor);
}

void EquipIcon::SetEquip(const EquipInfo& info, EquipDescType descType) {
  ShowAtOwnSize(*qualityBg,
                Utils::GetSpriteByAtlas("EquipQuality", Utils::Numbered("i_quality_bg_", info.Data.EquipLevel)));
  ShowAtOwnSize(*qualityIcon,
                Utils::GetSpriteByAtlas("EquipQuality", Utils::Numbered("i_quality_", info.Data.EquipLevel)));
  // Picture names follow from the ID: 100 shows picture 1 and 112 shows picture 13. An ID below
  // 100 would ask for zero or a negative number.
  ShowAtOwnSize(*icon, Utils::GetSpriteByAtlas("EquipIcon", std::to_string(info.Data.EquipID - PictureOffset)));
  maxObj->SetActive(info.IsMax());
  // A kind that is not owned gets a blank instead of a zero. The text is still set, so a reused
  // cell does not keep the amount of the kind before.
  if (amountText) amountText->SetText(info.IsOwn() ? std::to_string(info.Amount) : "");
  SetNameAndDesc(info, descType);
}

void EquipIcon::SetNameAndDesc(const EquipInfo& info, EquipDescType descType) {
  if (nameText) ShowName(info);
  if (descText) descText->SetText(DescOf(info, descType));
}

void EquipIcon::ShowName(const EquipInfo& info) {
  nameText->SetText(info.Name());
  // Needs EquipDialog to be open, so an icon with a name label can be filled only while that
  // dialog exists. Icons without one never get here.
  const Color color = EquipDialog::Ins()->ColorOf(info.Data.EquipLevel);
  nameText->SetOutlineColor(color);
  if (titleColor) nameText->SetColor(color);
}

void EquipIcon::SetIconGrey(bool grey) {
  // Greys the three pictures only; the texts, the selection mark and the mark for a complete set
  // keep their look.
  for (const Ref<Image>& picture : {qualityBg, qualityIcon, icon}) QuibGrey::SetGreyMaterial(*picture, grey);
}

}  // namespace barricade
