// Ends a game that cannot go on, such as one whose save or tables are damaged.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Logs the message as an error and ends the game after this frame, with exit code 1. No component hears of a pause or
// a quit, so nothing is saved over; a window shows the message before it closes. The first message holds.
void ReportFatalError(std::string message);

const std::optional<std::string>& FatalError();

}  // namespace engine
