// Reads each downloaded file of a start on trial as the game will when it first needs it, so that a file which the
// start itself does not reach (a guide step, a later dialog, a sound not yet played) fails the trial all the same.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace barricade {

// A template is built, and so is every view, scene or figure built of it, since a broken kit part breaks the dialogs
// made of it; it must also keep the shape that code relies on. A picture or atlas is decoded, a sound too, and a table
// or text table read, each of them held to what the shipped one has (PatchShape). A failure is logged as an error that
// names the file, which fails the trial, so that the search by difference finds the file with the rest. What ships
// nothing for the file to stand for is read only by what uses it.
class TrialReader {
 public:
  // The readings are spread over frames, a few at a time, so that the start goes on meanwhile.
  static constexpr int ReadingsPerFrame = 4;

  // Drops what is left of the last trial, and plans the readings of these downloaded files.
  void Begin(const std::vector<std::string>& files);
  // Reads on; true once all is read.
  bool Read();
  // What was read since Begin, for a measure of the cost.
  int Count() const { return done_; }

 private:
  struct Reading {
    std::string file;
    std::string what;
    std::function<void()> read;
  };
  using Users = std::map<std::string, std::vector<std::string>>;

  void Plan(const std::string& file);
  void PlanTemplate(const std::string& file, const std::string& path);
  void PlanBuild(const std::string& file, const std::string& path, const std::string& what);
  // The templates that code loads and that are built of the one at `path`, at any depth.
  std::vector<std::string> BuiltOf(const std::string& path);
  // For each shipped resource path, the shipped files that name it.
  const Users& ShippedUsers();

  std::deque<Reading> readings_;
  std::set<std::string> planned_;
  int done_ = 0;
  std::optional<Users> users_;
};

}  // namespace barricade
