/*
 * Checks that preferences and files survive kills, full disks and damage. Preferences answer from
 * memory at once and are committed at the end of a frame, on a pause and on a normal restart, so
 * the tests choose between these to decide what reaches the disk. FullDisk makes writes fail for a
 * while, and Stored reads back what was really committed.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::string_literals;

// While it lives, no file of this process can grow beyond a few pages.
class FullDisk {
 public:
  // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
  // the write fail with an error instead.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered; with the hard one untouched, the destructor may raise it
    // again.
    const rlimit tight{100'000, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    // The limit goes back first, so that no write can meet it once the old handler is in place.
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit usual_{};
};

class Storage : public EngineTest {
 protected:
  static Preferences& Prefs() { return Global<Preferences>(); }
  // Opens the database anew, so it sees committed rows and not what Preferences holds in memory.
  std::vector<Database::Row> Stored() {
    return Database(folder.Path() / "prefs.db").Run("SELECT key, value FROM prefs ORDER BY key");
  }

  const std::string tooLarge = std::string(1'000'000, 'x');
};

TEST_F(Storage, AKillKeepsWholeFramesAndAQuitEverything) {
  Prefs().SetString("a'; DROP TABLE prefs", "one\0two"s);
  Prefs().SetInt("b", 1);
  Step();
  // No frame ends after this write, so the kill loses it and the 1 from the last frame comes back.
  Prefs().SetInt("b", 2);
  EXPECT_EQ(Prefs().GetInt("b"), 2);
  RestartAfterKill();
  EXPECT_EQ(Prefs().GetString("a'; DROP TABLE prefs"), "one\0two"s);
  EXPECT_EQ(Prefs().GetInt("b"), 1);

  Prefs().DeleteKey("b");
  Prefs().SetString("empty", "");
  Restart();
  EXPECT_FALSE(Prefs().HasKey("b"));
  // A stored empty text is a value, so the default is not used.
  EXPECT_EQ(Prefs().GetString("empty", "default"), "");
}

TEST_F(Storage, AFailedCommitIsReportedOnceAndMadeUpForLater) {
  Prefs().SetInt("coins", 1);
  Step();
  {
    const FullDisk full;
    Prefs().SetInt("coins", 2);
    Prefs().SetString("heroes", tooLarge);
    // Three frames try and fail, but only one error is expected. The coins would fit by
    // themselves, yet they stay at 1 because a commit goes in whole or not at all.
    Step(3);
  }
  EXPECT_EQ(Log::ErrorCount(), 1);
  ExpectError("could not be saved");
  EXPECT_EQ(Stored(), (std::vector<Database::Row>{{"coins", "1"}}));

  engine->SetPaused(true);
  EXPECT_TRUE(Stored() == (std::vector<Database::Row>{{"coins", "2"}, {"heroes", tooLarge}}));
}

TEST_F(Storage, WhatWaitsForTheDiskHearsOnlyOnceEveryWriteIsIn) {
  Tracked listener;
  int safe = 0;
  Prefs().AfterCommit.Subscribe(listener, [&] { ++safe; });
  Prefs().SetInt("coins", 1);
  Step();
  EXPECT_EQ(safe, 1);
  {
    const FullDisk full;
    Prefs().SetString("heroes", tooLarge);
    Step(2);
  }
  ExpectError("could not be saved");
  EXPECT_EQ(safe, 1);
  Prefs().SetInt("coins", 2);
  Step();
  // One commit now carries both the new coins and the heroes that failed before, so the count
  // rises by one.
  EXPECT_EQ(safe, 2);
}

TEST_F(Storage, ADamagedStoreIsRefusedAndLeftAlone) {
  // The damaged file must be there before the first call of Prefs, which opens the database.
  ReplaceFile(folder.Path() / "prefs.db", tooLarge);
  EXPECT_THROW(Prefs(), DatabaseError);
  EXPECT_TRUE(ReadFile(folder.Path() / "prefs.db") == tooLarge);
}

TEST_F(Storage, AFailedReplacementLeavesTheOldFileAndNoOther) {
  const std::filesystem::path file = folder.Path() / "new/file";
  EXPECT_FALSE(TryReadFile(file));
  ReplaceFile(file, "old");
  {
    const FullDisk full;
    EXPECT_THROW(ReplaceFile(file, tooLarge), std::filesystem::filesystem_error);
  }
  EXPECT_EQ(ReadFile(file), "old");
  // A count of one shows that the failed attempt left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Storage, AReplacedFileHasTheUsualModeWhateverItHadBefore) {
  namespace fs = std::filesystem;
  const fs::path file = folder.Path() / "shared";
  ReplaceFile(file, "new");
  fs::permissions(file, fs::perms::owner_read);
  // With this mask a new file gets 0666 without 027, which is 0640, whatever the old file's 0400
  // was. The mask belongs to the whole process, so it is put back right after the call.
  const mode_t mask = umask(027);
  ReplaceFile(file, "newer");
  umask(mask);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
  ReplaceFile(file, "newest");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0666 & ~mask));
  EXPECT_EQ(ReadFile(file), "newest");
}

}  // namespace
}  // namespace engine
