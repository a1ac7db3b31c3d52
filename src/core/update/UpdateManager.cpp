#include "core/update/UpdateManager.h"

#include "core/http/HttpManager.h"
#include "core/resources/DownloadFolder.h"
#include "core/resources/StartTrial.h"
#include "core/resources/UResources.h"
#include "core/security/DESUtil.h"
#include "core/security/MD5Util.h"
#include "core/util/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/text/Encoding.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

constexpr float NoTimeOut = -1;

namespace fs = std::filesystem;

// 0 for a file that is not there.
size_t FileSize(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

fs::path ManifestFile() { return DownloadFolder::FullDownloadDir() / PatchIndex::INDEX_FILE_NAME; }

// "!" is safe in an address, and part of nearly every patch's name.
std::string NameInAddress(const std::string& name) { return ReplaceAll(PercentEncode(name), "%21", "!"); }

void DeleteDownloadedFiles() {
  for (const auto& [name, file] : Global<DownloadFolder>().Files()) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) Log::Error("The outdated patch {} cannot be deleted: {}", name, error.message());
  }
  ResManager::Ins()->ReadDownloadDir();
}

// A file that a start's trial put away comes again only once it is mended, or it would fail each start the same way.
bool WasPutAway(const std::pair<std::string, Patch>& entry) {
  return !entry.second.NeedDelete() && Global<StartTrial>().WasPutAway(entry.first, entry.second.MD5);
}

// The name comes from the server, and must mean one file of the download folder other than the manifest.
bool IsPatchName(const std::string& name) {
  using namespace std::string_view_literals;
  return !name.empty() && name != "." && name != ".." && name != PatchIndex::INDEX_FILE_NAME &&
         name.find_first_of("/\\\0"sv) == std::string::npos;
}

// The deletion of a file that is not there: nothing to do, report or record, and no look at the disk, since the
// folder's list answers. Its absence says all that the entry would.
bool IsIdleDeletion(const std::pair<std::string, Patch>& entry) {
  return entry.second.NeedDelete() && IsPatchName(entry.first) && !UResources::ReqDownloadedFile(entry.first);
}

// Adds the deletions among `listed` of files that are there, unless `faulty` has them.
void AddDeletionsOnDisk(const PatchMap& listed, PatchMap& faulty) {
  for (const auto& entry : listed) {
    if (entry.second.NeedDelete() && IsPatchName(entry.first) && UResources::ReqDownloadedFile(entry.first) &&
        std::ranges::find(faulty, entry.first, &PatchMap::value_type::first) == faulty.end()) {
      faulty.push_back(entry);
    }
  }
}

}  // namespace

Ref<UpdateManager> UpdateManager::Ins() { return AutoInstance<UpdateManager>("UpdateManager(AUTO)"); }

void UpdateManager::OnCreate() {
  Global<DownloadFolder>().OnSetAside.Subscribe(this, [this] {
    setAsideSinceCheck_ = true;
    ForgetSetAside();
  });
}

void UpdateManager::Init(int versionCode) {
  VersionCode = versionCode;
  _patchIndexLocal = PatchIndex();
  if (const std::optional<std::filesystem::path> file = UResources::ReqDownloadedFile(PatchIndex::INDEX_FILE_NAME)) {
    const std::optional<PatchIndex> manifest = ReadManifest(*file);
    if (manifest && manifest->Version == VersionCode) {
      _patchIndexLocal = manifest;
    } else {
      DeleteDownloadedFiles();
    }
  }
  ForgetSetAside();
}

// A patch that was set aside counts as never fetched: a check neither repairs it nor passes over a newer one of the
// same version. One that may have done no wrong is fetched again at the next check, since the manifest no longer
// holds all of its patch level: the server lists the level's files again. Until the manifest has been read, the names
// wait. The deletions of files that are gone leave with them, so that a manifest which kept every deletion ever
// announced shrinks to what the folder holds.
void UpdateManager::ForgetSetAside() {
  if (!_patchIndexLocal) return;
  const std::set<std::string> names = Global<DownloadFolder>().TakeSetAside();
  if (std::erase_if(_patchIndexLocal->Patches,
                    [&](const auto& entry) { return names.contains(entry.first) || IsIdleDeletion(entry); }) == 0) {
    return;
  }
  if (std::ranges::any_of(names, [](const std::string& name) { return Global<StartTrial>().MayComeAgain(name); })) {
    _patchIndexLocal->PatchVersion = 0;
  }
  _patchIndexLocal->CalcTotalSize();
  try {
    _patchIndexLocal->WriteToFile();
  } catch (const std::exception& error) {
    Log::Warning("The patch manifest cannot be written: {}", error.what());
  }
}

std::optional<PatchIndex> UpdateManager::ReadManifest(const std::filesystem::path& file) const {
  try {
    return PatchIndex::FromJson(JObject::Parse(DESFileUtil::DefaultRead(file)).value(), VersionCode);
  } catch (const std::exception& error) {
    Log::Warning("The patch manifest cannot be read: {}", error.what());
    return std::nullopt;
  }
}

void UpdateManager::CheckUpdate(std::string url, JObject customData, Ref<IUpdateListener> listener) {
  CheckUpdateUrl = std::move(url);
  CustomData = customData;
  Listener = std::move(listener);
  CheckUpdate();
}

void UpdateManager::CheckUpdate() {
  setAsideSinceCheck_ = false;
  Init(VersionCode);
  const JObject request{{"version", VersionCode}, {"patchVersion", PatchVersionCode()}};
  for (const auto& [name, value] : CustomData) request.Add(name, value);
  const auto onReply = [self = Ref<UpdateManager>(this)](const std::string& error, const WebRequest& reply) {
    if (self) self->OnCheckReply(error, reply.Text());
  };
  HttpManager::Post(CheckUpdateUrl, {{"P", request.ToString()}}, onReply, {}, NoTimeOut);
}

void UpdateManager::OnCheckReply(const std::string& error, const std::string& body) {
  if (!error.empty()) return Tell(&IUpdateListener::OnError, error);
  std::optional<CheckReply> reply = CheckReply::Read(body);
  if (!reply) return Tell(&IUpdateListener::OnError, "The update server's reply is not a JSON object");
  if (const std::optional<std::string> refusal = reply->body["E"].GetString()) {
    return Tell(&IUpdateListener::OnError, *refusal);
  }
  OnAnnouncement(reply->announcement, std::move(reply->patches));
}

void UpdateManager::OnAnnouncement(const JObject& announcement, PatchMap listed) {
  _updateType = announcement["Type"].OptEnum(UpdateType::NoUpdate);
  switch (_updateType) {
    case UpdateType::Patch:
      _patchIndexNew = PatchIndex::FromJson(announcement, VersionCode, std::move(listed));
      if (OffersWork()) return AnnouncePatches();
      // Fetching nothing and asking again would only bring the same answer, so it counts as one of no news.
      _updateType = UpdateType::NoUpdate;
      return VerifyAndPass();
    case UpdateType::MainPak:
      _mainPakIndexFromServer = {announcement["Version"].OptInt(VersionCode), announcement["URL"].OptString(),
                                 announcement["Info"].OptString()};
      return Tell(&IUpdateListener::OnFindMainUpdate, _mainPakIndexFromServer->Info);
    case UpdateType::NoUpdate:
      _patchIndexNew = PatchIndex::FromJson(announcement, VersionCode, std::move(listed));
      return VerifyAndPass();
  }
}

// A file that could not be taken is not asked for again in this run until the server offers another for its name;
// otherwise a server that offers it at every check would be asked for it for ever. A deletion that has nothing to
// delete is left out, so that a long list of them costs next to nothing and is not counted as files handled.
PatchMap UpdateManager::Wanted() const {
  PatchMap wanted = PatchIndex::FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew);
  std::erase_if(wanted, [this](const auto& entry) {
    const auto found = failed_.find(entry.first);
    return (found != failed_.end() && found->second == entry.second) || WasPutAway(entry) || IsIdleDeletion(entry);
  });
  return wanted;
}

// Whether a download would fetch a file, or delete one that is there (a deletion under a name that cannot be a
// patch's has nothing to delete).
bool UpdateManager::OffersWork() const {
  const PatchMap wanted = Wanted();
  return std::ranges::any_of(wanted,
                             [](const auto& entry) { return !entry.second.NeedDelete() || IsPatchName(entry.first); });
}

void UpdateManager::VerifyAndPass() {
  Tell(&IUpdateListener::OnVerifyStart);
  if (!VerifyPatches()) return Tell(&IUpdateListener::OnVerifyFail);
  Tell(&IUpdateListener::OnVerifySuccess);
  Tell(&IUpdateListener::OnPassUpdate);
}

void UpdateManager::AnnouncePatches() {
  Tell(&IUpdateListener::OnFindPatchUpdate, _patchIndexNew->PatchInfo, _patchIndexNew->TotalPatchSize);
}

void UpdateManager::GoToMainUpdate() {
  if (_mainPakIndexFromServer) Device::Current().OpenUrl(_mainPakIndexFromServer->URL);
}

// The manifest keeps no deletion of a file that is gone, so the server's list is looked at too, should a file that it
// deletes have come back.
bool UpdateManager::VerifyPatches() {
  PatchMap faulty = _patchIndexLocal ? _patchIndexLocal->VerifyPatches() : PatchMap();
  std::erase_if(faulty, WasPutAway);
  if (_patchIndexNew) AddDeletionsOnDisk(_patchIndexNew->Patches, faulty);
  if (faulty.empty()) return true;
  if (!_patchIndexNew) _patchIndexNew = _patchIndexLocal;
  _patchIndexNew->SetNewPatches(std::move(faulty));
  AnnouncePatches();
  return false;
}

void UpdateManager::GotoPatchUpdate() {
  if (!_patchIndexNew || !_patchIndexLocal) return;
  files_ = _updateType == UpdateType::NoUpdate ? _patchIndexNew->Patches : Wanted();
  filesDone_ = 0;
  manifestWrites_ = 0;
  folderBytes_ = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(DownloadFolder::FullDownloadDir(), error)) {
    folderBytes_ += FileSize(entry.path());
  }
  HandleFiles();
}

// Goes on until a file must be fetched, or to the end. A manifest that cannot be written stops the download.
void UpdateManager::HandleFiles() {
  try {
    Record(HandleFilesUpToDownload());
    if (filesDone_ < files_.size()) return DownloadCurrentFile();
    _patchIndexLocal->Version = VersionCode;
    _patchIndexLocal->PatchVersion = _patchIndexNew->PatchVersion;
    WriteManifest();
  } catch (const std::exception& error) {
    return Tell(&IUpdateListener::OnPatchDownloadFail, std::string(error.what()));
  }
  ResManager::Ins()->ReadDownloadDir();
  Tell(&IUpdateListener::OnPatchDownloadFinish);
  CheckUpdate();
}

// Deletes files and refuses those that cannot be taken, and answers the deletions, which are recorded together.
PatchMap UpdateManager::HandleFilesUpToDownload() {
  PatchMap deleted;
  for (; filesDone_ < files_.size(); ++filesDone_) {
    const auto& [name, patch] = files_[filesDone_];
    if (const std::optional<std::string> refusal = RefusalOfCurrentFile()) {
      FailCurrentFile(*refusal);
    } else if (!patch.NeedDelete()) {
      break;
    } else {
      std::error_code error;
      Resize(DownloadFolder::FullDownloadDir() / name,
             [&] { fs::remove(DownloadFolder::FullDownloadDir() / name, error); });
      if (error) {
        FailCurrentFile(error.message());
        continue;
      }
      CurrentFileProgress()(1);
      deleted.push_back(files_[filesDone_]);
    }
  }
  return deleted;
}

// A file to fetch needs an address and room.
std::optional<std::string> UpdateManager::RefusalOfCurrentFile() const {
  const auto& [name, patch] = files_.at(filesDone_);
  if (!IsPatchName(name)) return "it is no name for a patch";
  if (patch.NeedDelete()) return std::nullopt;
  try {
    Format(_patchIndexNew->PatchBaseURL, NameInAddress(name), patch.Version);
  } catch (const std::exception& error) {
    return error.what();
  }
  if (RoomFor(name) == 0)
    return fmt::format("{} holds its {} bytes", DownloadFolder::DOWNLOAD_DIR_NAME, MaxFolderBytes);
  return std::nullopt;
}

void UpdateManager::FailCurrentFile(const std::string& why) {
  const auto& [name, patch] = files_.at(filesDone_);
  failed_.insert_or_assign(name, patch);
  Tell(&IUpdateListener::OnPatchDownloadFail,
       fmt::format("The patch \"{}\" is not taken: {}", PercentEncode(name), why));
}

// It may be called after the download has moved on to the next file.
std::function<void(float)> UpdateManager::CurrentFileProgress() {
  return [self = Ref<UpdateManager>(this), name = files_.at(filesDone_).first,
          number = static_cast<int>(filesDone_) + 1, total = static_cast<int>(files_.size())](float progress) {
    if (self) self->Tell(&IUpdateListener::OnPatchDownloadProgress, name, progress, number, total);
  };
}

// The reply may be no longer than the room left in the folder.
void UpdateManager::DownloadCurrentFile() {
  const auto& [name, patch] = files_.at(filesDone_);
  const auto onReply = [self = Ref<UpdateManager>(this)](const std::string& error, const WebRequest& reply) {
    if (self) self->TakeCurrentFile(error, reply.Text());
  };
  const std::string url = Format(_patchIndexNew->PatchBaseURL, NameInAddress(name), patch.Version);
  HttpManager::Enqueue(WebRequest::Get(url, {.maxBody = RoomFor(name)}), onReply, CurrentFileProgress(), NoTimeOut);
}

void UpdateManager::TakeCurrentFile(const std::string& error, const std::string& bytes) {
  try {
    if (!error.empty()) throw std::runtime_error(error);
    StoreCurrentFile(bytes);
  } catch (const std::exception& failure) {
    FailCurrentFile(failure.what());
  }
  ++filesDone_;
  HandleFiles();
}

void UpdateManager::StoreCurrentFile(const std::string& bytes) {
  const auto& [name, patch] = files_.at(filesDone_);
  if (!MD5Util::EqualIgnoreCase(MD5Util::GetMD5(bytes), patch.MD5)) {
    throw std::runtime_error("its MD5 differs from the announced one");
  }
  const fs::path file = DownloadFolder::FullDownloadDir() / name;
  Resize(file, [&] { ReplaceFile(file, bytes); });
  Record({files_.at(filesDone_)});
}

// The manifest is written once for each change that must outlive a kill.
void UpdateManager::Record(const PatchMap& handled) {
  if (handled.empty()) return;
  _patchIndexLocal->UpdatePatches(handled);
  WriteManifest();
}

void UpdateManager::WriteManifest() {
  Resize(ManifestFile(), [this] { _patchIndexLocal->WriteToFile(); });
  ++manifestWrites_;
}

size_t UpdateManager::RoomFor(const std::string& name) const {
  const size_t others = folderBytes_ - std::min(folderBytes_, FileSize(DownloadFolder::FullDownloadDir() / name));
  return MaxFolderBytes - std::min(MaxFolderBytes, others);
}

void UpdateManager::Resize(const fs::path& file, const std::function<void()>& change) {
  folderBytes_ -= std::min(folderBytes_, FileSize(file));
  change();
  folderBytes_ += FileSize(file);
}

}  // namespace barricade
