#include "shell/layers/ModMenu.h"

#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "client/host/StartChain.h"
#include "client/native/NativeModule.h"
#include "core/localization/LResources.h"
#include "core/localization/LocalizedDict.h"
#include "core/localization/TextFontReassign.h"
#include "core/security/CipherError.h"
#include "core/security/PlayerPrefsAES.h"
#include "core/update/UpdateManager.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/text/Font.h"
#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/economy/SignService.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/layers/LoadingBoard.h"
#include "shell/layers/ModController.h"
#include "shell/layers/TextTables.h"
#include "shell/mainboard/MainBoard.h"
#include "ui/focus/FocusManager.h"

namespace barricade {

namespace {

constexpr int64_t UpdateCheckInterval = 3 * TimeUtil::OneH + 1;
// A restart waits for a video, whose reward it would drop.
constexpr float VideoPollSeconds = 1;

// What outlives a restart.
struct UpdateHistory {
  // 0 until a check has passed.
  int64_t passUpdateTime = 0;
};

LanguageEnum StoredLanguage() {
  try {
    return ParseEnum<LanguageEnum>(ToLower(PlayerPrefsAES::GetString("lang"))).value_or(LanguageEnum::unkonwn);
  } catch (const CipherError&) {
    return LanguageEnum::unkonwn;
  }
}

LanguageEnum ChooseLanguage() {
  if (const LanguageEnum stored = StoredLanguage(); stored != LanguageEnum::unkonwn) return stored;
  const LanguageEnum system = Localization::SystemLang();
  return system == LanguageEnum::zh || system == LanguageEnum::zht ? system : LanguageEnum::en;
}

// After a restart the services still hold the progress, but what they set going has ended with the scene and the
// client. Time away is not looked at again: the player never left.
void ResumeServices(Owner owner) {
  // A guide step may have had the battle frozen.
  Time::SetScale(1);
  Services::Ad().OnInterConfig();
  Services::Ad().Start();
  // Their own hooks are still waiting if the restart came during the first load.
  if (Event<>& hooks = LoadingBoard::OnFinish(); !hooks.HasListeners()) {
    hooks.Subscribe(owner, [] { ModelPorts::Get().StartGame(Services::Common().ChallengeLevel()); });
    hooks.Subscribe(owner, [] { Services::Sign().CheckSignDialog(); });
  }
  ModelPorts::Get().SetGuideType();
}

// A patch set aside since the last check may have been mended on the server meanwhile.
bool ForgetPassedCheckIfPatchSetAside() {
  if (!UpdateManager::Ins()->PatchSetAsideSinceCheck()) return false;
  Global<UpdateHistory>().passUpdateTime = 0;
  return true;
}

}  // namespace

REGISTER_COMPONENT(ModMenu);

void ModMenu::Describe(Type<ModMenu>& type) { type.Base<UIMod>().Field("focusPointer", &ModMenu::focusPointer); }

void ModMenu::UseLanguage(LanguageEnum language) {
  Localization::Init(language);
  LocalizedDict::Ins().UnLoad();
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
  SetFontReassign(language);
}

void ModMenu::SetFontReassign(LanguageEnum lang) {
  // The display font lacks these languages' letters. No font stands for the built-in one.
  const auto avoidDisplayFont = [](const std::string& path) {
    return path.find("hanyi") == std::string::npos ? LResources::Load<Font>(path) : nullptr;
  };
  TextFontReassign::onFontReq() = nullptr;
  if (lang == LanguageEnum::vi || lang == LanguageEnum::zht) TextFontReassign::onFontReq() = avoidDisplayFont;
}

bool ModMenu::IsDialogShow() const { return !Pages.empty() && Pages.back()->groups.size() > 1; }

void ModMenu::CheckUpdateIfNeed() {
  if (TimeUtil::Timestamp() - Global<UpdateHistory>().passUpdateTime < UpdateCheckInterval) return;
  const JObject customData{{"appId", Defines::ZUNO_GAME_CENTER_APPID()},
                           {"pkgType", NativeModule::GetPkgType()},
                           {"udid", NativeModule::GetDeviceID()}};
  UpdateManager::Ins()->MaxFolderBytes = Client::Ins()->Config.UpdateFolderBytes;
  UpdateManager::Ins()->CheckUpdate(Client::Ins()->Config.CheckUpdateURL, customData, this);
}

void ModMenu::RestartIfUpdate() {
  if (hasPatch != Patch::Verified) return;
  if (Services::IsLoaded() && Services::Ad().IsVideoPending()) {
    const auto retry = [] {
      if (Ins()) Ins()->RestartIfUpdate();
    };
    Timer::Schedule(retry, VideoPollSeconds, true);
    return;
  }
  // Closed rather than just destroyed, since some views pay their reward as they close.
  BackTo(nullptr);
  Client::Ins()->RestartGame();
  hasPatch = Patch::None;
}

void ModMenu::OnPassUpdate() {
  Global<UpdateHistory>().passUpdateTime = TimeUtil::Timestamp();
  if (hasPatch == Patch::Downloading) hasPatch = Patch::Verified;
  RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string& /*info*/) { UpdateManager::Ins()->GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  Log::Info("Find patch: {}, {}", info, size);
  hasPatch = Patch::Downloading;
  UpdateManager::Ins()->GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { Log::Error("热更新出错: {}", error); }

// The other patches still come.
void ModMenu::OnPatchDownloadFail(const std::string& error) { Log::Warning("{}", error); }

void ModMenu::OnCreate() {
  SingleUIMod<ModMenu>::OnCreate();
  // Queued dialogs also wait out a restart or a change of language, when there is no board to open them over.
  Timer::SetDialogTest([] { return !Ins() || !MainBoard::Ins() || Ins()->IsDialogShow(); });
}

void ModMenu::OnStart() {
  StartChain::Begin();
  StartChain::Run([this] { StartClient(); });
}

void ModMenu::OnAppPause(bool paused) {
  if (paused || !Client::IsInited()) return;
  if (ForgetPassedCheckIfPatchSetAside() || Global<UpdateHistory>().passUpdateTime != 0) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
  SingleUIMod<ModMenu>::OnDestroy();
  LocalizedDict::Ins().UnLoad();
}

void ModMenu::StartClient() {
  UseLanguage(ChooseLanguage());
  const Ref<Client> client = Client::Create();
  UpdateManager::Ins()->Init(client->Config.VersionCode);
  if (client->Config.TVMode) {
    FocusManager::Ins()->SetEnable(true);
    focusPointer->SetActive(true);
  }
  client->Init([self = Ref<ModMenu>(this)] { self->StartGame(); });
}

void ModMenu::StartGame() {
  if (Services::ForgetUnlessReadForThisStart()) Timer::Reset();
  ForgetPassedCheckIfPatchSetAside();
  CheckUpdateIfNeed();
  if (Services::IsLoaded()) {
    ResumeServices(this);
  } else {
    Services::LoadServices();
  }
  ModController::Ins()->LoadAllMod();
  // Without either there is nothing to play, so a damaged one should show now.
  for (const char* essential : {"Game", "UI/MainBoard"}) RequireTemplate(essential);
  LoadingBoard::Show("Game", nullptr, StartChain::Then([] {
                       MainBoard::Show();
                       StartChain::End();
                     }));
}

}  // namespace barricade
