// Kills a game that saves over and over, and looks at what is left.
#pragma once

#include <filesystem>

namespace barricade {

struct KillOutcome {
  int survived = 0;
  // Kills that struck after a save had reached the file and before it had returned.
  int inMidSave = 0;
};

// Plays in `dataDir`, in child processes that SIGKILL ends at random moments of their start, play and saves. Throws
// when a start fails or holds anything but the last whole save. The caller must have no engine and no other thread
// running.
KillOutcome RunKillTrial(const std::filesystem::path& dataDir, int kills);

}  // namespace barricade
