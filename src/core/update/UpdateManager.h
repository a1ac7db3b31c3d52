// Asks the update server for news, and downloads and verifies the patch files that it names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/update/IUpdateListener.h"
#include "core/update/PatchIndex.h"
#include "engine/scene/Component.h"

namespace barricade {

// One check or download at a time.
class UpdateManager : public Component {
 public:
  static Ref<UpdateManager> Ins();

  // Reads the local manifest. If it is unreadable or of another app version, every downloaded file is deleted.
  void Init(int versionCode);

  // The members of `customData` join the request.
  void CheckUpdate(std::string url, JObject customData, Ref<IUpdateListener> listener);
  void CheckUpdate();

  // Fetches or deletes what the last check found, then checks again.
  void GotoPatchUpdate();
  // Opens the address of the announced package, if there is one.
  void GoToMainUpdate();
  // When files need repair, announces them to the listener and answers false.
  bool VerifyPatches();

  // -1 before the first Init.
  int PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }
  // Whether a patch has been set aside since the last check was sent, so that a mended one may be waiting.
  bool PatchSetAsideSinceCheck() const { return setAsideSinceCheck_; }

  int VersionCode = 0;
  std::string CheckUpdateUrl;
  JObject CustomData;
  Ref<IUpdateListener> Listener;

 private:
  void OnCreate() override;
  std::optional<PatchIndex> ReadManifest(const std::filesystem::path& file) const;
  void ForgetSetAside();
  void OnCheckReply(const std::string& error, const std::string& body);
  void OnAnnouncement(const JObject& announcement);
  bool OffersWork() const;
  void VerifyAndPass();
  void AnnouncePatches();

  void ContinueAfter(const std::function<void()>& step);
  std::function<void(float)> CurrentFileProgress();
  void DeleteCurrentFile();
  void DownloadCurrentFile();
  void StoreCurrentFile(const std::string& bytes);
  void RecordCurrentFile();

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
  bool setAsideSinceCheck_ = false;
};

}  // namespace barricade
