// The events that wait on disk for their upload, in small files named by the second in which they were begun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

class EventLog {
 public:
  static constexpr int LOG_BATCH_LIMIT = 50;

  // Writes a file that the next log to be opened will find.
  static void Import(std::string_view events);

  // Takes up where the last run stopped.
  EventLog();

  void Add(const JObject& event);

  // The oldest events; nothing when there are none or an upload is in flight. Until `EndUpload`, new events are kept
  // aside so that the file under upload stays as it is.
  std::optional<JArray> BeginUpload();
  // A batch that was not delivered stays for another try.
  void EndUpload(bool delivered);

 private:
  struct Upload {
    int64_t file;
    // What the file holds beyond the batch.
    JArray rest;
  };

  void DropBatch(const Upload& upload);
  void MergePendingLog();
  void CheckLogFull();
  void BeginFile();

  int64_t curLogFile = 0;
  JArray logList;
  JArray pendingList;
  std::optional<Upload> upload_;
};

}  // namespace barricade
