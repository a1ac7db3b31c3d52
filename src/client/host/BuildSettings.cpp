#include "client/host/BuildSettings.h"

#include "client/host/Defines.h"
#include "core/json/Json.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"

namespace barricade {

BuildSettings& BuildSettings::Current() { return Global<BuildSettings>(); }

BuildSettings::BuildSettings()
    : appId(JObject::OptParse(Resources::Require<TextAsset>("BuildSettings")->text)["AppID"].OptString()) {}

void BuildSettings::UseServer(std::string origin) {
  while (origin.ends_with('/')) origin.pop_back();
  platformUrl = accountUrl = userCenterUrl = adUrl = origin;
}

const std::string& Defines::ZUNO_GAME_CENTER_APPID() { return BuildSettings::Current().appId; }

}  // namespace barricade
