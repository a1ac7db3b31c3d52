#include "client/host/ClientConfig.h"

#include "client/host/BuildSettings.h"
#include "client/host/Defines.h"
#include "client/platform/ZunoGameCenter.h"
#include "core/security/DESUtil.h"
#include "engine/assets/Resources.h"

namespace barricade {
namespace {

constexpr std::pair<std::string_view, bool ClientConfig::*> LayeredFlags[] = {
    {"CanAutoLogin", &ClientConfig::CanAutoLogin},
    {"SupportPay", &ClientConfig::SupportPay},
    {"SupportQuit", &ClientConfig::SupportQuit},
    {"SupportReview", &ClientConfig::SupportReview},
    {"UseTarlo", &ClientConfig::UseTarlo},
    {"IsVelusa", &ClientConfig::IsVelusa},
    {"SupportIAP", &ClientConfig::SupportIAP},
    {"SupportFeedback", &ClientConfig::SupportFeedback},
    {"SupportUserCenter", &ClientConfig::SupportUserCenter},
    {"SupportCDKey", &ClientConfig::SupportCDKey},
    {"SupportQRCode", &ClientConfig::SupportQRCode},
    {"SupportShare", &ClientConfig::SupportShare},
    {"SupportLeaderboard", &ClientConfig::SupportLeaderboard},
    {"SupportSNS", &ClientConfig::SupportSNS},
    {"SupportMoreGame", &ClientConfig::SupportMoreGame},
    {"SupportScan", &ClientConfig::SupportScan},
};

}  // namespace

ClientConfig ClientConfig::Load() {
  const std::string& path = BuildSettings::Current().configResource;
  const auto resource = Resources::Require<TextAsset>(path);
  try {
    return ClientConfig(JObject::OptParse(DESUtil::DefaultDecrypt(resource->text)));
  } catch (const CipherError& error) {
    throw ContentError(fmt::format("The configuration {}.txt cannot be deciphered: {}", path, error.what()));
  }
}

ClientConfig::ClientConfig(const JObject& build) {
  Set(build);
  ZunoGameCenter::OnConfigInited().Subscribe(this, &ClientConfig::UpdateServerConfig);
}

void ClientConfig::Set(const JObject& data) {
  Version = data["Version"].OptString();
  VersionCode = data["VersionCode"].OptInt();
  UpdateFolderBytes = static_cast<size_t>(std::max(data["UpdateFolderMB"].OptInt(DefaultUpdateFolderMB), 1)) << 20;
  TVMode = data["TVMode"].OptBool();
  Log = data["Log"].OptBool();
  ShowFPS = data["ShowFPS"].OptBool();
}

JObject ClientConfig::ToJson() const { return {{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}}; }

JToken ClientConfig::operator[](std::string_view name) const {
  if (ThirdConfig[name].IsValid()) return ThirdConfig[name];
  if (ServerConfig[name].IsValid()) return ServerConfig[name];
  return NativeConfig[name];
}

void ClientConfig::UpdateNativeConfig(const std::optional<JObject>& config) { UpdateLayer(NativeConfig, config); }

void ClientConfig::UpdateServerConfig(const std::optional<JObject>& config) { UpdateLayer(ServerConfig, config); }

void ClientConfig::UpdateThirdConfig(const std::optional<JObject>& config) { UpdateLayer(ThirdConfig, config); }

void ClientConfig::UpdateLayer(const JObject& layer, const std::optional<JObject>& config) {
  if (config) {
    layer.Merge(*config);
    Update();
  }
  OnChange.Raise();
}

void ClientConfig::Update() {
  const ClientConfig& layers = *this;
  for (const auto& [name, flag] : LayeredFlags) this->*flag = layers[name].OptBool(this->*flag);
  TypeName = layers["TypeName"].OptString(TypeName);
  TarloAppID = layers["TarloAppID"].OptString(TarloAppID);
  CheckUpdateURL = ZunoGameCenter::CheckUpdateURL();
  FeedbackURL = ZunoGameCenter::FeedBackURL();
  ShareURL = layers["share_url"].OptString(Defines::ZUNO_GAME_SHARE_URL);
  AdHideTime = layers["AdHideTime"].GetArray();
}

}  // namespace barricade
