// Breaks each kind of shipped file that a start uses in ways that fit its format, ships each as a patch from the local
// server, and looks at the starts that follow.
#pragma once

#include <filesystem>

#include "core/Prelude.h"
#include "engine/assets/Bundle.h"

namespace barricade {

// `Rotating` breaks each kind one way, the ways going round the kinds; `Every` breaks each kind in every way.
enum class BrokenWays { Rotating, Every };

// Each case has a data folder of its own in `folder`. After the start that fetches the file, the next start must stand
// on the main board with its battle running and no error, the file must be gone from `Update/` and from the index, and
// a good patch put up afterwards must arrive. Throws CommandError naming the case that does not. Answers the number of
// cases. The caller must have no engine running.
int RunBrokenPatches(const std::filesystem::path& folder, BrokenWays ways);

// A good patch: the shipped toast in another colour, which the trial of a downloaded file lets stand.
Bundle::Files RestyledTip();
// Whether the toast that loads is that one.
bool RestyledTipArrived();

}  // namespace barricade
