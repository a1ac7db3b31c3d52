#include "core/security/PlayerPrefsAES.h"

#include "core/security/AESUtil.h"
#include "core/security/MD5Util.h"
#include "engine/base/Global.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"

namespace barricade {

DamagedEntryError::DamagedEntryError(std::string_view key, const CipherError& cause)
    : DamagedEntryError(key, cause.what()) {}

DamagedEntryError::DamagedEntryError(std::string_view key, std::string_view reason)
    : CipherError(fmt::format("The saved \"{}\" cannot be read: {}", key, reason)) {}

}  // namespace barricade

namespace barricade::PlayerPrefsAES {
namespace {

void SetValue(std::string_view key, const FormatArg& value) { SetString(key, ToText(value, {}, Culture::Invariant())); }

// `opt` when there is no entry. A setter writes every value whole, so an entry that `parse` refuses is damage, and
// taking `opt` for it would have the next save write over what was there.
template <class T, class Parse>
T GetValue(std::string_view key, T opt, std::string_view kind, Parse parse) {
  const std::optional<std::string> text = Find(key);
  if (!text) return opt;
  if (text->empty()) throw DamagedEntryError(key, "it is empty");
  const std::optional<T> value = parse(*text);
  if (!value) throw DamagedEntryError(key, fmt::format("it holds no {}", kind));
  return *value;
}

}  // namespace

std::optional<std::string> Find(std::string_view key) {
  const std::string hashed = MD5Util::GetMD5(key);
  const Preferences& preferences = Global<Preferences>();
  if (!preferences.HasKey(hashed)) return std::nullopt;
  const std::string stored = preferences.GetString(hashed);
  // An empty text enciphers to nothing, whose Base64 is empty too.
  if (stored.empty()) return std::string();
  try {
    return AESUtil::DefaultDecrypt(stored);
  } catch (const CipherError& error) {
    // The store knows the entry only by its hash, so this is the last place that can name it.
    throw DamagedEntryError(key, error);
  }
}

std::string GetString(std::string_view key, std::string_view opt) {
  std::optional<std::string> text = Find(key);
  return text && !text->empty() ? std::move(*text) : std::string(opt);
}

int GetInt(std::string_view key, int opt) {
  return GetValue(key, opt, "whole number of 32 bits", [](std::string_view text) { return ParseInt(text); });
}
int64_t GetLong(std::string_view key, int64_t opt) {
  return GetValue(key, opt, "whole number of 64 bits", [](std::string_view text) { return ParseLong(text); });
}
float GetFloat(std::string_view key, float opt) {
  return GetValue(key, opt, "number", [](std::string_view text) { return ParseFloat(text, Culture::Invariant()); });
}
double GetDouble(std::string_view key, double opt) {
  return GetValue(key, opt, "number", [](std::string_view text) { return ParseDouble(text, Culture::Invariant()); });
}
bool GetBool(std::string_view key, bool opt) {
  return GetValue(key, opt, "True or False", [](std::string_view text) { return ParseBool(text); });
}

void SetString(std::string_view key, std::string_view value) {
  Global<Preferences>().SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
}

void SetInt(std::string_view key, int value) { SetValue(key, value); }
void SetLong(std::string_view key, int64_t value) { SetValue(key, value); }
void SetFloat(std::string_view key, float value) { SetValue(key, value); }
void SetDouble(std::string_view key, double value) { SetValue(key, value); }
void SetBool(std::string_view key, bool value) { SetValue(key, value); }

}  // namespace barricade::PlayerPrefsAES
