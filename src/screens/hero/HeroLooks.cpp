/*
 * Words a role through the localized text keyed by its enum name, and picks a colour for a
 * quality.
 */
#include "screens/hero/HeroLooks.h"

#include "core/localization/LocalizedUtil.h"

namespace barricade {

std::string RoleName(RoleType role) { return LocalizedUtil::T(EnumName(role)); }

std::string RoleTag(RoleType role) { return "【" + RoleName(role) + "】"; }

// Whatever is neither SSR nor SR ends in blue.
Color QualityColor(HeroQuality quality) {
  if (quality == HeroQuality::SSR) return colors::Amber;
  return quality == HeroQuality::SR ? colors::Violet : colors::Blue;
}

}  // namespace barricade
