// Turns SIGINT, SIGTERM and SIGHUP into a request that the program can honour between two frames.
#pragma once

namespace engine {

// A read that is waiting when a signal comes fails instead of resuming. A closed pipe no longer kills the program.
void WatchQuitSignals();
bool QuitSignalled();

}  // namespace engine
