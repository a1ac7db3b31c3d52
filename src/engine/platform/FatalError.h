// Ends a game that cannot go on, such as one whose save or tables are damaged.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Logs the message as an error and ends the game after this frame, with exit code 1. No component hears of a pause or
// a quit, so nothing is saved over; a window shows the message before it closes. The first message holds.
void ReportFatalError(std::string message);

const std::optional<std::string>& FatalError();

// Runs `step`, and makes what it throws the fatal error. For the steps of a start, which must end in play or in a
// message: one that stopped half way would leave a blank window for good, and one that went on without what failed
// could save a new game over the player's.
void RunOrEndTheGame(const std::function<void()>& step);

}  // namespace engine
