#include "model/economy/LevelService.h"

#include "client/host/Defines.h"
#include "core/security/PlayerPrefsAES.h"
#include "model/economy/CommonService.h"
#include "model/services/Loading.h"
#include "model/services/Services.h"

namespace barricade {

void LevelService::Load() { CurrentRewardLevel = ReadSavedInt(Defines::CurrentRewardLevel, CurrentRewardLevel); }

void LevelService::Save() { PlayerPrefsAES::SetInt(Defines::CurrentRewardLevel, CurrentRewardLevel); }

bool LevelService::CheckReward() const { return Services::Common().PlayerLevel >= CurrentRewardLevel; }

}  // namespace barricade
