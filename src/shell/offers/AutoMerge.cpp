#include "shell/offers/AutoMerge.h"

#include "client/host/Defines.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(AutoMerge);

void AutoMerge::Load() { AddAutoMergeTime(PlayerPrefsAES::GetLong(Defines::AutoMergeSurplusTime)); }

void AutoMerge::Save() { PlayerPrefsAES::SetLong(Defines::AutoMergeSurplusTime, SurplusTime); }

}  // namespace barricade
