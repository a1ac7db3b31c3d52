// The start of the game, from the menu scene to the main board: a chain of steps, some of which go on only in a later
// frame, from a host's answer or a reply. Whatever fails on the way, the start ends in play or in the failure notice.
#pragma once

#include <functional>

namespace barricade::StartChain {

// A new start, for the menu scene's start script. It replaces one under way.
void Begin();
// Runs a step of the start under way. What it throws, of whatever type, fails the start.
void Run(const std::function<void()>& step);
// Ends a start as failed, also one that never came as far as the menu scene's script. When it used downloaded files,
// the game starts again from the menu scene at once, in the same run, on those that stood (StartTrial), which finds
// the ones to blame. A start that fails without any downloaded file, such as one whose save is damaged, ends the game
// with the failure notice.
void Fail(const std::string& message);
// The way on from a step that goes on later: calling it runs `next` as `Run` does. A start whose way on is dropped
// uncalled can never end, so it has failed, with the error that was logged last.
std::function<void()> Then(std::function<void()> next);
// The main board is up.
void End();
// For a start that the game breaks off on purpose, to start again: it is over without having failed.
void Abandon();

bool IsUnderWay();

}  // namespace barricade::StartChain
