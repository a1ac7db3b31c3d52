// Tries what is on the screen the way someone would who has only a remote control.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace barricade {

// What is wrong with the focus right now: it is missing, out of view or covered. It may be parked only while a cover
// leaves no button to press.
std::optional<std::string> FindFocusFault();

// Presses the keys of a remote, as a player would: the arrows everywhere that they lead, while the game stands still;
// then OK on each kind of button that neither spends, ends the game nor is the way out, going back from any view that
// the press opens; then back. Answers a sentence for each fault: a button that a pointer reaches and the arrows do not,
// a list whose end they do not reach, a focus that is faulty or trapped, a press after which the focus is lost, falls
// on a purchase or the way out, or does not come back from the view it opened, and a back key that does nothing outside
// a guide. Focus navigation must be on.
std::vector<std::string> FindRemoteFaults();

}  // namespace barricade
