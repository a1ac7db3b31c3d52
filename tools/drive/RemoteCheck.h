// Tries what is on the screen the way someone would who has only a remote control.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace barricade {

// What is wrong with the focus right now: it is missing, out of view or covered. It may be parked only while a cover
// leaves no button to press.
std::optional<std::string> FindFocusFault();

// Walks the focus everywhere that the arrows lead, then presses back, and answers a sentence for each fault: a button
// that a pointer reaches and the arrows do not, a list whose end they do not reach, a focus that is faulty or trapped,
// and a back key that does nothing outside a guide. Focus navigation must be on.
std::vector<std::string> FindRemoteFaults();

}  // namespace barricade
