#include "core/localization/LocalizedDict.h"

#include "core/json/Json.h"
#include "core/localization/LResources.h"
#include "core/localization/LocalizedUtil.h"

namespace barricade {

LocalizedDict& LocalizedDict::Ins() { return Global<LocalizedDict>(); }

void LocalizedDict::Load(std::string_view dictionaryPath) {
  const std::shared_ptr<TextAsset> asset = LResources::Load<TextAsset>(std::string(dictionaryPath));
  if (!asset) return Log::Error("没有找到当前语言对应的资源{}", dictionaryPath);
  std::vector<std::pair<std::string, std::string>> texts;
  try {
    const JObject table = JToken::Parse(asset->text).value_or(JToken::None(dictionaryPath)).AsObject();
    for (const auto& [key, text] : table) texts.emplace_back(key, text.AsString());
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("The texts {}.json cannot be read: {}", dictionaryPath, error.what()));
  }
  for (auto& [key, text] : texts) {
    if (!Dict.insert_or_assign(key, std::move(text)).second) Log::Error("发现重复的key{},将替换该key对应的值", key);
  }
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
  if (const auto found = Dict.find(key); found != Dict.end()) {
    const std::string text = args.empty() ? found->second : FormatWith(found->second, args);
    if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
  }
  Log::Error("没有找到相应的本地化字符串:{}", key);
  return std::string(key);
}

}  // namespace barricade
