/*
 * Keeps a running count of upgrades, shows it against the guide's target and advances the guide
 * once the target is reached. `UpdateAction` is to be called once for each upgrade.
 */
#include "shell/widgets/UpgradeCount.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Hud.h"
#include "shell/guide/ModPlot.h"

namespace barricade {

void UpgradeCount::Describe(Type<UpgradeCount>& type) { type.Field("countText", &UpgradeCount::countText); }
REGISTER_COMPONENT(UpgradeCount);

void UpgradeCount::UpdateAction() {
  ++_count;
  ShowCount();
  if (_count < ModPlot::TargetUpgradeCount) return;
  ModPlot::Ins()->AdvanceGuide(UpgradeGuideStep::TapUpgrade);
}

void UpgradeCount::ShowCount() {
  countText->SetText(LocalizedUtil::T(LString::UI_UPGRADECOUNT_UPGRADECB, _count, ModPlot::TargetUpgradeCount));
}

}  // namespace barricade
