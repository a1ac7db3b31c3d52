// The client's configuration: fixed build values, and three layers that the host and the platform keep updating.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/Json.h"
#include "engine/base/Event.h"

namespace barricade {

class IBuildConfig {
 public:
  virtual ~IBuildConfig() = default;
  virtual void Set(const JObject& data) = 0;
};

class ClientConfig final : public Tracked, public IBuildConfig, public IToJson {
 public:
  // Sixteen times what all shipped resources take.
  static constexpr size_t DefaultUpdateFolderMB = 64;

  // Throws when the build's resource is missing or cannot be deciphered.
  static ClientConfig Load();
  explicit ClientConfig(const JObject& build);

  void Set(const JObject& data) override;
  JObject ToJson() const override;

  // The first valid value of the third, the server and the native layer.
  JToken operator[](std::string_view name) const;

  // Each merges into its layer and raises `OnChange`, the latter even without a `config`.
  void UpdateNativeConfig(const std::optional<JObject>& config);
  void UpdateServerConfig(const std::optional<JObject>& config);
  void UpdateThirdConfig(const std::optional<JObject>& config);

  Event<> OnChange;

  // From the build.
  std::string Version;
  int VersionCode = 0;
  // What the patches that the update check downloads may take on disk in all.
  size_t UpdateFolderBytes = DefaultUpdateFolderMB << 20;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;

  // From the layers.
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::string CheckUpdateURL;
  std::string FeedbackURL;
  std::string ShareURL;
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseTarlo = false;
  std::string TarloAppID;
  bool IsVelusa = false;
  std::optional<JArray> AdHideTime;

 private:
  void UpdateLayer(const JObject& layer, const std::optional<JObject>& config);
  void Update();

  JObject NativeConfig;
  JObject ServerConfig;
  JObject ThirdConfig;
};

}  // namespace barricade
