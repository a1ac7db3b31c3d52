// A sensible player who never pays, against whom the game's pacing is measured. It reads the model to decide, but acts
// only through the views.
#pragma once

namespace barricade {

// Plays for at least that long: it finishes what it is doing, and closes its dialogs once the guide allows.
void PlayAsReference(double seconds);

}  // namespace barricade
