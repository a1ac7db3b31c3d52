/*
 * Turns the battle's state into a yes or no for callers, with one toast for a lost level and
 * another for a level switch.
 */
#include "shell/common/BattleGate.h"

#include "battle/flow/GameManager.h"
#include "generated/text/Hud.h"
#include "shell/common/CommonTip.h"

namespace barricade {

bool BattleRefuses() {
  const GameState state = GameManager::Ins()->GameState;
  if (state != GameState::LevelSwitch && state != GameState::Lose) return false;
  Toast(state == GameState::Lose ? LString::Level_Lose_Tips : LString::UI_HEROIDLE_CHECKSTATE);
  return true;
}

}  // namespace barricade
