/*
 * Queues events on disk and hands them out in batches, oldest file first. `Add` rewrites the
 * current file from `logList`, except while an upload is in flight, when events go to
 * `pendingList` and its own file. `EndUpload` drops a delivered batch, then merges the pending
 * events into the log. `logList` must mirror the file `curLogFile`, as each write replaces that
 * file whole.
 */
#include "client/platform/EventLog.h"

#include <algorithm>

#include "client/platform/PlatformFiles.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace barricade {
namespace {

constexpr std::string_view PendingFile = "event/pending";
constexpr int64_t KeepSeconds = 14 * 24 * 60 * 60;

std::string NameOf(int64_t id) { return fmt::format("event/{}", id); }

JArray ReadEvents(std::string_view name) { return JArray::OptParse(PlatformFiles::Read(name)); }

// Oldest first.
std::vector<int64_t> LogIds() {
  // The name "pending" is no number and so is left out; a missing folder yields an empty list.
  std::vector<int64_t> ids;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(PlatformFiles::PathOf("event"), missing)) {
    if (const auto id = ParseNumber<int64_t>(entry.path().filename().string())) ids.push_back(*id);
  }
  std::ranges::sort(ids);
  return ids;
}

int64_t NextFreeId() {
  int64_t id = WallClock::UnixSeconds();
  while (PlatformFiles::Exists(NameOf(id))) ++id;
  return id;
}

}  // namespace

void EventLog::Import(std::string_view events) { PlatformFiles::Write(NameOf(NextFreeId()), events); }

EventLog::EventLog() : pendingList(ReadEvents(PendingFile)) {
  const std::vector<int64_t> ids = LogIds();
  if (!ids.empty()) {
    curLogFile = ids.back();
    logList = ReadEvents(NameOf(curLogFile));
  }
  if (ids.empty() || logList.Count() >= LOG_BATCH_LIMIT) BeginFile();
  // Events left in the pending file by a run that ended during an upload join the log here.
  MergePendingLog();
}

void EventLog::Add(const JObject& event) {
  if (upload_) {
    pendingList.Add(event);
    return PlatformFiles::Write(PendingFile, pendingList.ToString());
  }
  CheckLogFull();
  logList.Add(event);
  PlatformFiles::Write(NameOf(curLogFile), logList.ToString());
}

std::optional<JArray> EventLog::BeginUpload() {
  const std::vector<int64_t> ids = LogIds();
  if (upload_ || ids.empty()) return std::nullopt;
  upload_ = Upload{ids.front(), JArray()};
  const JArray events = ReadEvents(NameOf(ids.front()));
  JArray batch;
  // A merge can take a file past the limit: 49 events and 10 pending ones make 59, sent as 50 with
  // 9 in `rest`.
  for (const JToken& event : events) (batch.Count() < LOG_BATCH_LIMIT ? batch : upload_->rest).Add(event);
  return batch;
}

void EventLog::EndUpload(bool delivered) {
  if (delivered) DropBatch(upload_.value());
  upload_.reset();
  MergePendingLog();
}

void EventLog::DropBatch(const Upload& upload) {
  if (upload.rest.Count() > 0) {
    PlatformFiles::Write(NameOf(upload.file), upload.rest.ToString());
    // Otherwise the next `Add` would write the delivered events back.
    if (upload.file == curLogFile) logList = upload.rest;
  } else {
    PlatformFiles::Delete(NameOf(upload.file));
    if (upload.file == curLogFile) BeginFile();
  }
}

void EventLog::MergePendingLog() {
  if (pendingList.Count() == 0) return;
  CheckLogFull();
  logList.AddRange(pendingList);
  pendingList.Clear();
  // Written before the pending file goes, so that a crash in between repeats events instead of
  // losing them.
  PlatformFiles::Write(NameOf(curLogFile), logList.ToString());
  PlatformFiles::Delete(PendingFile);
  CheckLogFull();
}

void EventLog::CheckLogFull() {
  if (logList.Count() < LOG_BATCH_LIMIT) return;
  for (const int64_t id : LogIds()) {
    if (id == curLogFile) break;
    // Ids are times in seconds, so this drops files begun 14 days ago or earlier, though they were
    // not delivered.
    if (id <= WallClock::UnixSeconds() - KeepSeconds) PlatformFiles::Delete(NameOf(id));
  }
  BeginFile();
}

void EventLog::BeginFile() {
  curLogFile = NextFreeId();
  logList = JArray();
}

}  // namespace barricade
