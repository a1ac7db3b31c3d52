// Puts a start that uses downloaded files it has not stood on yet on trial, and finds by difference which of them to
// blame when it does not stand. Reach it as Global<StartTrial>().
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace barricade {

// A file has stood once a start that used it stood; a changed file is new. A trial first uses all new files at once.
// When that fails, the start on the files that stood alone must stand, or no downloaded file is to blame. Then the
// failing files are halved until one alone fails beside all that stood, which is put away, and the rest are tried
// again: the loads grow with the number of culprits times the logarithm of the new files.
//
// The record is a file of its own in the data folder, written before each start on trial, so that the next start knows
// how one ended that did not come back. A crash that the game sees marks a file beside it as the game dies, and
// counts as failed. An end that it does not see, as a kill, may have been the player's: the start is made once more on
// the same files, and a second such end in a row counts as failed. A quit ends no trial: the next start makes it again.
//
// A file put away for a failure seen in the run is not fetched again with the same digest. One put away after ends
// that were not seen may have done no wrong, and the updater fetches it again at its next check.
class StartTrial {
 public:
  static constexpr const char* RECORD_FILE_NAME = "startTrial.json";
  static constexpr const char* CRASH_FILE_NAME = "startTrial.crash";

  enum class Next { Play, StartAgain, Notice };

  // Before a start loads anything: chooses the downloaded files that it uses, and whether it is on trial.
  void Prepare();
  bool IsOnTrial() const { return attempt_.has_value(); }
  // The downloaded files on trial in this start, by file name: those that have not stood. Empty without a trial.
  const std::vector<std::string>& FilesOnTrial() const {
    static const std::vector<std::string> none;
    return attempt_ ? *attempt_ : none;
  }
  // Counts the starts on trial, so a watcher tells one from the next.
  int64_t TrialNumber() const { return trialNumber_; }
  // The errors logged before the start on trial began (Log::ErrorsEver): those after it fail it.
  int64_t ErrorsBefore() const { return errorsBefore_; }

  // The start on trial stood: the game plays on, or starts again when more files are to be tried.
  Next Stood();
  // Whether that start on trial stood. What a start on trial read may hold downloaded files that another start holds
  // back, unless it stood.
  bool HasStood(int64_t trialNumber) const { return trialNumber == lastStood_; }
  // A start failed. Without a trial, those files that it used are tried again. `Notice` when no downloaded file is
  // to blame, since even a start without any failed.
  Next Failed(const std::string& reason);
  // For a start that is broken off, and made again: it is neither failed nor stood.
  void Abandon();
  // An error after the trial: the files in force that it names are put away. When it names none, they are all tried
  // again at the next start.
  void Blame(const std::string& error);
  // Whether a file of that name and digest was put away, so fetching it again would only fail the same way. A mended
  // file has another digest.
  bool WasPutAway(const std::string& name, const std::string& md5) const;
  // Whether the file of that name was put away in this run after starts that ended unseen, so that it is to be
  // fetched again.
  bool MayComeAgain(const std::string& name) const { return comesAgain_.contains(name); }

 private:
  // What is to be tried, and what is known: the start on what stood stands, and with all of `failing` it fails.
  struct Search {
    std::vector<std::string> failing;
    std::vector<std::string> untested;
    bool baseStood = false;
    std::string reason;
    // The last failure was a start that never ended, which a player may also have caused.
    bool unseen = false;
  };

  void ReadRecord();
  void EndedOnTrial(std::vector<std::string> attempt, int unseenEnds, const std::optional<std::string>& crash);
  void WriteRecord() const;
  void Forget(const std::map<std::string, std::string>& present);
  void AddNew(const std::map<std::string, std::string>& present);
  void Judge(bool stood);
  void Doubt(const std::string& error);
  void Settle();
  std::optional<std::vector<std::string>> NextAttempt() const;
  void Serve(const std::map<std::string, std::string>& present);
  // `forGood` keeps the digest, so the same file is not fetched again.
  void PutAway(const std::string& name, const std::string& reason, bool forGood);

  bool read_ = false;
  // By file name, the stamp of the file that stood.
  std::map<std::string, std::string> stood_;
  std::optional<Search> search_;
  // By file name, the digest of the last one put away.
  std::map<std::string, std::string> putAway_;
  // The new files in force in the start on trial, beyond those that stood.
  std::optional<std::vector<std::string>> attempt_;
  // How many starts on the attempt's files in a row ended unseen.
  int unseenEnds_ = 0;
  // The files of a start on trial that ended unseen, until the next start is made on them.
  std::optional<std::vector<std::string>> endedUnseen_;
  // The names of the files put away that may come again.
  std::set<std::string> comesAgain_;
  int64_t trialNumber_ = 0;
  int64_t lastStood_ = 0;
  int64_t errorsBefore_ = 0;
};

}  // namespace barricade
