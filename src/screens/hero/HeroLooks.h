// How the screens word and colour what a hero is.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "model/Types.h"

namespace barricade {

std::string RoleName(RoleType role);
// The name in brackets, as it stands before a hero's.
std::string RoleTag(RoleType role);

Color QualityColor(HeroQuality quality);
constexpr bool IsRare(HeroQuality quality) { return quality != HeroQuality::R; }

}  // namespace barricade
