/*
 * Serves reads from a map in memory, filled once from the database, and gathers writes in a second
 * map until a commit sends them to SQLite in one transaction. Setters touch only memory and mark a
 * commit as due; the engine's commit phase or a flush does the writing. Changes leave the second
 * map only after a successful transaction, so those of a failed commit go with a later one.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/storage/Database.h"

namespace engine {

Preferences::Preferences() {
  Engine& engine = Engine::Current();
  const std::filesystem::path file = engine.DataDir() / "prefs.db";
  try {
    database_ = std::make_unique<Database>(file);
    // A frame's commit survives a kill without waiting for the disk; only Flush waits.
    database_->Run("PRAGMA synchronous = NORMAL");
    database_->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
    for (Database::Row& row : database_->Run("SELECT key, value FROM prefs")) values_[row[0]] = std::move(row[1]);
  } catch (const DatabaseError& error) {
    throw DatabaseError(fmt::format("Cannot open the saved game {}: {}", file.string(), error.what()));
  }
  engine.On(Phase::Commit).Subscribe(this, &Preferences::Commit);
  engine.OnFlush.Subscribe(this, &Preferences::Flush);
}

// Defined here because destroying the unique_ptr needs the complete Database, which the header
// only declares.
Preferences::~Preferences() = default;

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(def) : found->second;
}

int Preferences::GetInt(std::string_view key, int def) const { return ParseNumber<int>(GetString(key)).value_or(def); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  // `added` tells a new key from an old one that already holds an empty text: the new key must
  // still be written.
  const auto [entry, added] = values_.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  changes_[entry->first] = entry->second = value;
  commitDue_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) == 0) return;
  // An entry without a value is a pending delete; it also replaces a set of the same key that was
  // not yet saved.
  changes_[std::string(key)].reset();
  commitDue_ = true;
}

void Preferences::Flush() {
  // Takes up changes left by a failed commit even when nothing was written since.
  commitDue_ = !changes_.empty();
  Commit();
  Guarded([this] { database_->Run("PRAGMA wal_checkpoint(FULL)"); });
}

void Preferences::Commit() {
  BeforeCommit.Raise();
  // Tested after BeforeCommit, so that writes made by its handlers are included. Cleared before
  // the attempt, so a disk error is not retried every frame.
  if (std::exchange(commitDue_, false)) CommitChanges();
  if (changes_.empty()) AfterCommit.Raise();
}

void Preferences::CommitChanges() {
  try {
    database_->Transaction([this] { WriteChanges(); });
    changes_.clear();
    failure_.clear();
  } catch (const DatabaseError& error) {
    failure_ = fmt::format("The game could not be saved: {}", error.what());
    Log::Error("{}", failure_);
    OnFailure.Raise();
  }
}

void Preferences::WriteChanges() {
  for (const auto& [key, value] : changes_) {
    if (value) {
      database_->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, *value});
    } else {
      database_->Run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
}

}  // namespace engine
