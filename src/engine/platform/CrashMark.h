// Leaves a mark in a file when the program dies of a fault that it can see: a fatal signal, or std::terminate.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// From now on a crash writes the file, once, before the program dies as it would have. The file names the signal, as
// in "signal 11", or says "terminate". Nothing is written for a kill, which no program can see.
void MarkCrashesIn(const std::filesystem::path& file);
// A crash from now on leaves no mark.
void StopMarkingCrashes();

// What the mark in the file says, and the file is gone. Nothing when there is none.
std::optional<std::string> TakeCrashMark(const std::filesystem::path& file);

}  // namespace engine
