// The key-value store in the data folder's prefs.db. Reach it as Global<Preferences>().
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace engine {

class Database;

// A write is visible at once. All writes of one frame reach the file together at its end, or not at all: after a
// disk error the file keeps its earlier contents, and the writes are tried again with the next write or flush.
class Preferences : public Tracked {
 public:
  // Throws when the file cannot be opened or is no database.
  Preferences();
  ~Preferences() override;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  int GetInt(std::string_view key, int def = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  // Commits now and waits for the disk. The engine does this on pause and quit.
  void Flush();

  // Why the last commit failed; empty when it did not.
  const std::string& Failure() const { return failure_; }
  Event<> OnFailure;
  // Raised at each commit, before the frame's writes reach the file: what is written now goes with them.
  Event<> BeforeCommit;
  // Raised at each commit once the file holds every write made so far; not after one that failed, until the writes
  // it could not keep are in. What waits for a write to be safe on disk starts from here.
  Event<> AfterCommit;

 private:
  void Commit();
  void CommitChanges();
  void WriteChanges();

  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  // What the file does not hold yet; no value means deleted.
  std::map<std::string, std::optional<std::string>> changes_;
  std::string failure_;
  bool commitDue_ = false;
};

}  // namespace engine
