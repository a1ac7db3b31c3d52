/*
 * Works out how many stars the player's highest level is worth and shows the step from the
 * previous star to that one. `Show` opens the dialog, and `OnUIShow` then fills the four labels
 * from one star count, so the counts and both bonuses agree.
 */
#include "shell/rewards/GetStarDialog.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Hud.h"
#include "model/economy/CommonService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "shell/common/Views.h"

namespace barricade {

namespace {

// "Life +10% >> 20%"
std::string BonusText(std::string_view key, int stars) {
  // The localized text brings its own percent sign for the first number; only the second gets one
  // here.
  const auto percent = [](int count) {
    return Utils::ToPercent(MiscConfig::Get().UpPropByPass50Level * static_cast<float>(count));
  };
  return fmt::format("{} >> {}%", LocalizedUtil::T(key, percent(stars - 1)), percent(stars));
}

}  // namespace

void GetStarDialog::Describe(Type<GetStarDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("starLeftLabel", &GetStarDialog::starLeftLabel)
      .Field("starRightLabel", &GetStarDialog::starRightLabel)
      .Field("hpUpLabel", &GetStarDialog::hpUpLabel)
      .Field("damageUpLabel", &GetStarDialog::damageUpLabel);
}
REGISTER_COMPONENT(GetStarDialog);

void GetStarDialog::Show() { OpenDialog<GetStarDialog>(); }

void GetStarDialog::OnUIShow(const Arguments& /*args*/) {
  // Integer division after taking one off: with 50 levels to a star, level 100 still gives 1, and
  // 101 gives 2, shown as x1 and x2.
  const int stars = (Services::Common().MaxLevel() - 1) / CommonService::OneStarLevel;
  starLeftLabel->SetText(fmt::format("x{}", stars - 1));
  starRightLabel->SetText(fmt::format("x{}", stars));
  hpUpLabel->SetText(BonusText(LString::REBIRTHDIALOG_REFRESHUIBYMAXLEVEL, stars));
  damageUpLabel->SetText(BonusText(LString::REBIRTHDIALOG_REFRESHUIBYMAXLEVEL_1, stars));
}

}  // namespace barricade
