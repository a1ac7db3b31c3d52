/*
 * Load adds the stored seconds to SurplusTime instead of replacing it, so a second Load on the
 * same instance would count them twice.
 */
#include "shell/offers/AutoMerge.h"

#include "client/host/Defines.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/reflect/Type.h"
#include "model/services/Utils.h"

namespace barricade {

REGISTER_COMPONENT(AutoMerge);

void AutoMerge::Load() { AddAutoMergeTime(PlayerPrefsAES::GetLong(Defines::AutoMergeSurplusTime)); }

void AutoMerge::Save() const { Utils::SaveLong(Defines::AutoMergeSurplusTime, SurplusTime); }

}  // namespace barricade
