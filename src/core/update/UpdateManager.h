// Asks the update server for news, and downloads and verifies the patch files that it names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/update/IUpdateListener.h"
#include "core/update/PatchIndex.h"
#include "engine/scene/Component.h"

namespace barricade {

// One check or download at a time.
class UpdateManager : public Component {
 public:
  static Ref<UpdateManager> Ins();

  // Reads the local manifest. If it is unreadable or of another app version, every downloaded file is deleted. The
  // manifest lists the files that the folder holds, and deletions only until their files are gone.
  void Init(int versionCode);

  // The members of `customData` join the request.
  void CheckUpdate(std::string url, JObject customData, Ref<IUpdateListener> listener);
  void CheckUpdate();

  // Fetches or deletes what the last check found, then checks again. A file that cannot be taken goes to the
  // listener's OnPatchDownloadFail, with its name and why, and the rest follow.
  void GotoPatchUpdate();
  // Opens the address of the announced package, if there is one.
  void GoToMainUpdate();
  // When files need repair, announces them to the listener and answers false.
  bool VerifyPatches();

  // -1 before the first Init.
  int PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }
  // Whether a patch has been set aside since the last check was sent, so that a mended one may be waiting.
  bool PatchSetAsideSinceCheck() const { return setAsideSinceCheck_; }
  // How often the last download wrote the manifest: once for each file fetched and each run of deletions between,
  // and once at the end.
  int ManifestWrites() const { return manifestWrites_; }

  int VersionCode = 0;
  std::string CheckUpdateUrl;
  // What the download folder may hold in all, the manifest included. A patch that would pass it is not taken.
  size_t MaxFolderBytes = 64 << 20;
  JObject CustomData;
  Ref<IUpdateListener> Listener;

 private:
  void OnCreate() override;
  std::optional<PatchIndex> ReadManifest(const std::filesystem::path& file) const;
  void ForgetSetAside();
  void OnCheckReply(const std::string& error, const std::string& body);
  void OnAnnouncement(const JObject& announcement, PatchMap listed);
  PatchMap Wanted() const;
  bool OffersWork() const;
  void VerifyAndPass();
  void AnnouncePatches();

  void HandleFiles();
  PatchMap HandleFilesUpToDownload();
  std::optional<std::string> RefusalOfCurrentFile() const;
  void FailCurrentFile(const std::string& why);
  std::function<void(float)> CurrentFileProgress();
  void DownloadCurrentFile();
  void TakeCurrentFile(const std::string& error, const std::string& bytes);
  void StoreCurrentFile(const std::string& bytes);
  void Record(const PatchMap& handled);
  void WriteManifest();
  size_t RoomFor(const std::string& name) const;
  void Resize(const std::filesystem::path& file, const std::function<void()>& change);

  template <class... Params, class... Args>
  void Tell(void (IUpdateListener::*step)(Params...), const Args&... args) {
    if (Listener) ((*Listener).*step)(args...);
  }

  std::optional<MainPakIndex> _mainPakIndexFromServer;
  std::optional<PatchIndex> _patchIndexNew;
  std::optional<PatchIndex> _patchIndexLocal;
  UpdateType _updateType = UpdateType::NoUpdate;
  PatchMap files_;
  size_t filesDone_ = 0;
  // What the download folder holds while a download runs.
  size_t folderBytes_ = 0;
  std::unordered_map<std::string, Patch> failed_;
  int manifestWrites_ = 0;
  bool setAsideSinceCheck_ = false;
};

}  // namespace barricade
