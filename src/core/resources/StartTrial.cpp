#include "core/resources/StartTrial.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>

#include "core/json/Json.h"
#include "core/resources/DownloadFolder.h"
#include "core/security/MD5Util.h"
#include "engine/base/Engine.h"
#include "engine/base/Strings.h"
#include "engine/platform/CrashMark.h"
#include "engine/storage/Files.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

fs::path RecordFile() { return Engine::Current().DataDir() / StartTrial::RECORD_FILE_NAME; }
fs::path CrashFile() { return Engine::Current().DataDir() / StartTrial::CRASH_FILE_NAME; }

// A file that the updater replaced has another time of writing, and mostly another size.
std::string Stamp(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  const auto written = fs::last_write_time(file, error).time_since_epoch().count();
  return fmt::format("{}:{}", size, written);
}

// The patches in the folder, without the updater's own files.
std::map<std::string, std::string> PresentFiles() {
  std::map<std::string, std::string> present;
  for (const auto& [name, file] : Global<DownloadFolder>().Files()) {
    if (!name.starts_with('.')) present[name] = Stamp(file);
  }
  return present;
}

Names ReadNames(const JToken& array) {
  Names names;
  for (const JToken& name : array.OptArray()) names.push_back(name.OptString());
  return names;
}

bool Has(const Names& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

void EraseAll(Names& names, const Names& gone) {
  std::erase_if(names, [&](const std::string& name) { return Has(gone, name); });
}

// Whether the message speaks of the resource, as in "TaskData.json" or "UI/white".
bool Mentions(std::string_view message, std::string_view path) {
  for (size_t at = message.find(path); at != message.npos; at = message.find(path, at + 1)) {
    const bool starts =
        at == 0 || !(std::isalnum(static_cast<unsigned char>(message[at - 1])) || message[at - 1] == '_');
    const size_t end = at + path.size();
    if (starts && end < message.size() && (message[end] == '.' || message[end] == '/' || message[end] == ':')) {
      return true;
    }
  }
  return false;
}

}  // namespace

void StartTrial::Prepare() {
  Global<DownloadFolder>().List();
  const std::map<std::string, std::string> present = PresentFiles();
  if (!read_) ReadRecord();
  Forget(present);
  AddNew(present);
  Settle();
  attempt_ = NextAttempt();
  unseenEnds_ = attempt_ && attempt_ == std::exchange(endedUnseen_, std::nullopt) ? 1 : 0;
  if (!attempt_) search_.reset();
  if (attempt_) ++trialNumber_;
  errorsBefore_ = Log::ErrorsEver();
  Serve(present);
  WriteRecord();
}

// Files that neither stood nor are in the search are to be tried.
void StartTrial::AddNew(const std::map<std::string, std::string>& present) {
  const auto known = [&](const std::string& name) {
    return stood_.contains(name) || (search_ && (Has(search_->failing, name) || Has(search_->untested, name)));
  };
  for (const auto& [name, stamp] : present) {
    if (known(name)) continue;
    if (!search_) search_.emplace();
    search_->untested.push_back(name);
  }
}

// A record that says a start was on trial is one whose start never ended.
void StartTrial::ReadRecord() {
  read_ = true;
  const std::optional<std::string> crash = TakeCrashMark(CrashFile());
  std::error_code error;
  if (!fs::exists(RecordFile(), error)) return;
  std::string text;
  Guarded([&] { text = ReadFile(RecordFile()); });
  const JObject record = JObject::OptParse(text);
  for (const auto& [name, stamp] : record["stood"].OptObject()) stood_[name] = stamp.OptString();
  for (const auto& [name, md5] : record["putAway"].OptObject()) putAway_[name] = md5.OptString();
  if (const JObject search = record["search"].OptObject(); !search.Keys().empty()) {
    search_ = Search{ReadNames(search["failing"]), ReadNames(search["untested"]), search["baseStood"].OptBool(),
                     search["reason"].OptString(), search["unseen"].OptBool()};
  }
  if (record.Contains("attempt")) EndedOnTrial(ReadNames(record["attempt"]), record["unseenEnds"].OptInt(), crash);
}

// A crash that the game saw fails the trial. An end that it did not see may have been a kill by the player or the
// system, which says nothing of the files: the start is made once more on them, and only a second such end fails.
void StartTrial::EndedOnTrial(Names attempt, int unseenEnds, const std::optional<std::string>& crash) {
  if (!crash && unseenEnds == 0) {
    Log::Warning("The last start ended while it was on trial, and is made again on the same files");
    endedUnseen_ = std::move(attempt);
    return;
  }
  attempt_ = std::move(attempt);
  if (!search_) search_.emplace();
  search_->reason = crash ? fmt::format("the start before crashed on trial ({})", *crash)
                          : "the start before ended twice while it was on trial";
  search_->unseen = !crash;
  Log::Warning("The last start failed on trial: {}", search_->reason);
  Judge(false);
}

void StartTrial::WriteRecord() const {
  JObject stood;
  for (const auto& [name, stamp] : stood_) stood.Add(name, stamp);
  JObject putAway;
  for (const auto& [name, md5] : putAway_) putAway.Add(name, md5);
  const JObject record{{"stood", stood}, {"putAway", putAway}};
  if (search_) {
    record.Add("search", JObject{{"failing", JArray::From(search_->failing)},
                                 {"untested", JArray::From(search_->untested)},
                                 {"baseStood", search_->baseStood},
                                 {"reason", search_->reason},
                                 {"unseen", search_->unseen}});
  }
  if (attempt_) record.Add("attempt", JArray::From(*attempt_));
  if (attempt_ && unseenEnds_ > 0) record.Add("unseenEnds", unseenEnds_);
  if (!Guarded([&] { ReplaceFile(RecordFile(), record.ToString()); })) {
    Log::Warning("The record of the start's trial cannot be written");
  }
  // A crash is told apart from a kill only while the record says that a start is on trial.
  if (attempt_) {
    MarkCrashesIn(CrashFile());
  } else {
    StopMarkingCrashes();
  }
}

// Files that are gone, or changed since they stood, are forgotten or new.
void StartTrial::Forget(const std::map<std::string, std::string>& present) {
  std::erase_if(stood_, [&](const auto& entry) {
    const auto found = present.find(entry.first);
    return found == present.end() || found->second != entry.second;
  });
  if (!search_) return;
  const auto gone = [&](const std::string& name) { return !present.contains(name); };
  std::erase_if(search_->failing, gone);
  std::erase_if(search_->untested, gone);
}

// Moves what the start on the attempt's files showed into the search.
void StartTrial::Judge(bool stood) {
  const Names attempt = std::exchange(attempt_, std::nullopt).value_or(Names());
  if (!search_) return;
  Search& search = *search_;
  if (attempt.empty()) {
    search.baseStood = stood;
    if (stood) return;
    // The files that stood are no longer above suspicion: they are halved like the rest.
    for (const auto& [name, stamp] : stood_) search.failing.push_back(name);
    stood_.clear();
    return;
  }
  if (stood) {
    const std::map<std::string, std::string> present = PresentFiles();
    for (const std::string& name : attempt) {
      if (present.contains(name)) stood_[name] = present.at(name);
    }
    EraseAll(search.failing, attempt);
    EraseAll(search.untested, attempt);
    return;
  }
  if (Has(search.failing, attempt.front())) {
    Names rest = search.failing;
    EraseAll(rest, attempt);
    search.untested.insert(search.untested.begin(), rest.begin(), rest.end());
  } else {
    EraseAll(search.untested, attempt);
  }
  search.failing = attempt;
}

// A file that fails alone beside what stood is a culprit: a start without it stands, and one with it does not.
void StartTrial::Settle() {
  if (!search_ || !search_->baseStood || search_->failing.size() != 1) return;
  const std::string culprit = search_->failing.front();
  search_->failing.clear();
  // A kill may have been the player's, so a file put away for it may come again, and be tried again.
  PutAway(culprit, fmt::format("a start with it failed, and one without it stood: {}", search_->reason),
          !search_->unseen);
}

std::optional<Names> StartTrial::NextAttempt() const {
  if (!search_) return std::nullopt;
  const Search& search = *search_;
  if (!search.failing.empty() && !search.baseStood) return Names();
  if (!search.failing.empty()) {
    return Names(search.failing.begin(), search.failing.begin() + static_cast<ptrdiff_t>(search.failing.size() / 2));
  }
  if (!search.untested.empty()) return search.untested;
  return std::nullopt;
}

// Loads see the files that stood and those of the attempt.
void StartTrial::Serve(const std::map<std::string, std::string>& present) {
  std::set<std::string> heldBack;
  for (const auto& [name, stamp] : present) {
    if (!stood_.contains(name) && !(attempt_ && Has(*attempt_, name))) heldBack.insert(name);
  }
  DownloadFolder& folder = Global<DownloadFolder>();
  folder.HoldBack(std::move(heldBack));
  folder.SetOnTrial(IsOnTrial());
}

StartTrial::Next StartTrial::Stood() {
  if (!attempt_) return Next::Play;
  lastStood_ = trialNumber_;
  Judge(true);
  Settle();
  const bool more = NextAttempt().has_value();
  if (!more) search_.reset();
  Global<DownloadFolder>().SetOnTrial(false);
  WriteRecord();
  return more ? Next::StartAgain : Next::Play;
}

StartTrial::Next StartTrial::Failed(const std::string& reason) {
  if (!attempt_) {
    // A start that fails on files that stood before tries them again, from a start without any.
    if (stood_.empty()) return Next::Notice;
    attempt_.emplace();
    search_.emplace();
  }
  const bool withoutAny = attempt_->empty() && stood_.empty();
  search_->reason = reason;
  search_->unseen = false;
  Judge(false);
  if (withoutAny) search_.reset();
  WriteRecord();
  return withoutAny ? Next::Notice : Next::StartAgain;
}

void StartTrial::Abandon() {
  if (!attempt_) return;
  attempt_.reset();
  WriteRecord();
}

void StartTrial::PutAway(const std::string& name, const std::string& reason, bool forGood) {
  DownloadFolder& folder = Global<DownloadFolder>();
  if (const auto found = folder.Files().find(name); forGood && found != folder.Files().end()) {
    Guarded([&] { putAway_[name] = MD5Util::GetMD5ForFile(found->second); });
  }
  if (forGood) {
    comesAgain_.erase(name);
  } else {
    comesAgain_.insert(name);
  }
  folder.PutAway(name, reason);
}

bool StartTrial::WasPutAway(const std::string& name, const std::string& md5) const {
  const auto found = putAway_.find(name);
  return found != putAway_.end() && MD5Util::EqualIgnoreCase(found->second, md5);
}

// An error that names no file may still come of one, as a table that names a template that is not there: the files in
// force are tried again at the next start, which finds by difference whether one of them is to blame.
void StartTrial::Doubt(const std::string& error) {
  if (stood_.empty()) return;
  Log::Warning("An error after the start names no downloaded file, so the next start tries them again: {}", error);
  stood_.clear();
  WriteRecord();
}

void StartTrial::Blame(const std::string& error) {
  if (IsOnTrial()) return;
  const auto named = [&](const auto& entry) {
    return Mentions(error, ReplaceAll(entry.first, DownloadFolder::DIR_SPLIT, "/"));
  };
  std::map<std::string, std::string> blamed;
  std::ranges::copy_if(stood_, std::inserter(blamed, blamed.end()), named);
  if (blamed.empty()) return Doubt(error);
  for (const auto& [name, stamp] : blamed) {
    stood_.erase(name);
    PutAway(name, fmt::format("an error after the start named it: {}", error), true);
  }
  WriteRecord();
}

}  // namespace barricade
