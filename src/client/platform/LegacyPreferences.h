// Early builds kept the game-service client's state in the preferences.
#pragma once

namespace barricade {

// Moves whatever is still there into the client's files.
void MigrateLegacyPreferences();

}  // namespace barricade
