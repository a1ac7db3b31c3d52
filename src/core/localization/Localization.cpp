#include "core/localization/Localization.h"

#include "core/resources/UResources.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/text/Format.h"

namespace barricade::Localization {
namespace {

using enum LanguageEnum;

constexpr std::pair<LanguageEnum, std::string_view> CultureInfos[] = {
    {zh, "zh-CN"}, {zht, "zh-TW"}, {en, "en-US"}, {fr, "fr-FR"}, {vi, "vi-VN"}, {jp, "ja-JP"}, {kr, "ko-KR"},
    {de, "de-DE"}, {ru, "ru-RU"},  {pt, "pt-PT"}, {es, "es-ES"}, {it, "it-IT"}, {nl, "nl-NL"},
};

struct State {
  LanguageEnum language = unkonwn;
  Event<LanguageEnum, LanguageEnum> changed;
};

const Culture& CultureOf(LanguageEnum language) {
  for (const auto& [candidate, name] : CultureInfos) {
    if (candidate == language) return Culture::Named(name);
  }
  return CultureOf(en);
}

LanguageEnum LanguageOfTag(std::string_view tag) {
  for (const std::string_view traditional : {"zh-TW", "zh-HK", "zh-MO", "zh-Hant"}) {
    if (tag.starts_with(traditional)) return zht;
  }
  for (const auto& [language, name] : CultureInfos) {
    if (Split(name, '-')[0] == Split(tag, '-')[0]) return language;
  }
  return unkonwn;
}

// By name or by number.
std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  return ParseEnum<LanguageEnum>(number ? EnumName(static_cast<LanguageEnum>(*number)) : std::string(Trim(text)));
}

}  // namespace

LanguageEnum Language() { return Global<State>().language; }

void SetLanguage(LanguageEnum language) {
  Log::Info("设置语言:{}", EnumName(language));
  const LanguageEnum old = std::exchange(Global<State>().language, language);
  Culture::SetCurrent(CultureOf(language));
  OnLanguageChanged().Raise(old, language);
}

Event<LanguageEnum, LanguageEnum>& OnLanguageChanged() { return Global<State>().changed; }

LanguageEnum SystemLang() {
  const WebRequestPtr file = UResources::LoadStreamingAsset("language.txt");
  if (const std::optional<LanguageEnum> named = ParseLanguage(file->Text())) {
    Log::Info("使用StreamingAsset中的语言:{} => {}", Trim(file->Text()), EnumName(*named));
    return *named;
  }
  const std::string& tag = Device::Current().language;
  Log::Info("没有找到StreamingAsset中的语言,使用系统语言:{} => {}", tag, EnumName(LanguageOfTag(tag)));
  return LanguageOfTag(tag);
}

std::string CurrentPath() { return Language() == unkonwn ? "" : EnumName(Language()) + "/"; }

std::string ConvertAssetPath(std::string_view path) { return CurrentPath().append(path); }

}  // namespace barricade::Localization
