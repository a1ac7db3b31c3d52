// What an update server announces, and the manifest of the patch files already downloaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/Json.h"
#include "core/json/JsonReader.h"

namespace barricade {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

struct Patch;
// By file name, in the order announced.
using PatchMap = std::vector<std::pair<std::string, Patch>>;

struct Patch {
  static PatchMap CreateDicFromJObj(const JObject& object);
  // The same, read from the value at the reader's token entry by entry, so that a list of many thousands of patches
  // is never held as one tree. A value that is no object lists none.
  static PatchMap ReadDic(JsonReader& reader);
  static Patch FromJObject(const JObject& entry);
  static JObject DicToJObj(const PatchMap& patches);

  JObject ToJObject() const;
  bool NeedDelete() const { return MD5.empty(); }
  bool operator==(const Patch&) const = default;

  int Version = 0;
  float Size = 0;
  std::string MD5;
};

struct PatchIndex {
  static constexpr const char* INDEX_FILE_NAME = ".patchIndex";

  static PatchIndex FromJson(const JObject& json, int defaultVersion);
  // With the patches read apart from the rest of the announcement.
  static PatchIndex FromJson(const JObject& json, int defaultVersion, PatchMap patches);
  // The server's entries that are new, newer, or listed locally as deleted.
  static PatchMap FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

  // The entries whose file is missing or damaged, or is still there although it should be gone.
  PatchMap VerifyPatches() const;
  void UpdatePatch(const std::string& name, const Patch& patch);
  // Each replaces the entry of its name in place, or joins at the end. It takes time in step with the entries.
  void UpdatePatches(const PatchMap& patches);
  void SetNewPatches(PatchMap patches);
  void CalcTotalSize();
  // Makes this the local manifest.
  void WriteToFile() const;

  // The app's version code.
  int Version = -1;
  int PatchVersion = 0;
  // {0} is a file's name and {1} its version.
  std::string PatchBaseURL = "http://localhost/PatchDownload/{0}-{1}";
  std::string PatchInfo = "默认补丁包更新公告";
  PatchMap Patches;
  float TotalPatchSize = 0;
};

// The update server's reply to a check: the announcement "P" with its list "Patches" apart, and the rest.
struct CheckReply {
  // Nothing unless the text is a JSON object. It reads as a tree of the text would, but the list of patches, which
  // may be many thousands long, is taken entry by entry.
  static std::optional<CheckReply> Read(std::string_view text);

  JObject body;
  JObject announcement;
  PatchMap patches;
};

// A new full package.
struct MainPakIndex {
  int Version = 10000;
  std::string URL = "http://localhost/MainDownload/110.apk";
  std::string Info = "默认整包更新公告";
};

}  // namespace barricade
