/*
 * Caps a saved moment: at clock 1000 with `mostAhead` 60, a saved 5000 is stored and returned as
 * 1060, while 900 stays untouched.
 */
#include "model/services/SavedTime.h"

#include "core/security/PlayerPrefsAES.h"
#include "model/services/Loading.h"
#include "model/services/TimeUtil.h"

namespace barricade {

int64_t ReadSavedTime(const std::string& key, int64_t mostAhead) {
  const int64_t saved = ReadSavedLong(key, 0);
  const int64_t limit = TimeUtil::Timestamp() + mostAhead;
  if (saved > limit) PlayerPrefsAES::SetLong(key, limit);
  return std::min(saved, limit);
}

}  // namespace barricade
