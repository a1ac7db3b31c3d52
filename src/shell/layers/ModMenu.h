// The layer of the main board and of every screen and dialog. It also starts the game, and restarts it for a patch.
#pragma once

#include "core/localization/Localization.h"
#include "core/update/IUpdateListener.h"
#include "ui/stack/UIMod.h"

namespace barricade {

class ModMenu : public SingleUIMod<ModMenu>, public IUpdateListener {
 public:
  static void Describe(Type<ModMenu>& type);

  // Sets the language, its texts and its fonts. Views that are open keep the old ones.
  static void UseLanguage(LanguageEnum language);
  static void SetFontReassign(LanguageEnum lang);

  // Whether anything lies over the base view of the top page.
  bool IsDialogShow() const;

  // Does nothing within three hours of a check that passed. A start, and a return from the background, check anyway
  // when a patch was set aside since the last check.
  void CheckUpdateIfNeed();
  void RestartIfUpdate();

  void OnPassUpdate() override;
  void OnFindMainUpdate(const std::string& info) override;
  void OnFindPatchUpdate(const std::string& info, float size) override;
  void OnError(const std::string& error) override;
  // A patch comes in the background, unseen.
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string& error) override;
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}

 private:
  enum class Patch { None, Downloading, Verified };

  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  void StartClient();
  void StartGame();

  Ref<SceneObject> focusPointer;
  Patch hasPatch = Patch::None;
};

}  // namespace barricade
