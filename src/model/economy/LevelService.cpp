/*
 * Remembers the player level whose reward is next and compares it with the level reached.
 */
#include "model/economy/LevelService.h"

#include "client/host/Defines.h"
#include "model/economy/CommonService.h"
#include "model/services/Loading.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"

namespace barricade {

// Without a save the member's own starting value, 2, stays.
void LevelService::Load() { CurrentRewardLevel = ReadSavedInt(Defines::CurrentRewardLevel, CurrentRewardLevel); }

void LevelService::Save() const { Utils::SaveInt(Defines::CurrentRewardLevel, CurrentRewardLevel); }

// Equal is enough: reaching level 2 makes the reward for 2 available.
bool LevelService::CheckReward() const { return Services::Common().PlayerLevel >= CurrentRewardLevel; }

}  // namespace barricade
