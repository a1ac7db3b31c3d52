#include "core/security/PlayerPrefsAES.h"

#include "core/security/AESUtil.h"
#include "core/security/MD5Util.h"
#include "engine/base/Global.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"

namespace barricade {

DamagedEntryError::DamagedEntryError(std::string_view key, const CipherError& cause)
    : CipherError(fmt::format("The saved \"{}\" cannot be read: {}", key, cause.what())) {}

}  // namespace barricade

namespace barricade::PlayerPrefsAES {
namespace {

void SetValue(std::string_view key, const FormatArg& value) { SetString(key, ToText(value, {}, Culture::Invariant())); }

}  // namespace

std::string GetString(std::string_view key, std::string_view opt) {
  const std::string stored = Global<Preferences>().GetString(MD5Util::GetMD5(key));
  if (stored.empty()) return std::string(opt);
  try {
    return AESUtil::DefaultDecrypt(stored);
  } catch (const CipherError& error) {
    // The store knows the entry only by its hash, so this is the last place that can name it.
    throw DamagedEntryError(key, error);
  }
}

int GetInt(std::string_view key, int opt) { return ParseInt(GetString(key)).value_or(opt); }
int64_t GetLong(std::string_view key, int64_t opt) { return ParseLong(GetString(key)).value_or(opt); }
float GetFloat(std::string_view key, float opt) {
  return ParseFloat(GetString(key), Culture::Invariant()).value_or(opt);
}
double GetDouble(std::string_view key, double opt) {
  return ParseDouble(GetString(key), Culture::Invariant()).value_or(opt);
}
bool GetBool(std::string_view key, bool opt) { return ParseBool(GetString(key)).value_or(opt); }

void SetString(std::string_view key, std::string_view value) {
  Global<Preferences>().SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
}

void SetInt(std::string_view key, int value) { SetValue(key, value); }
void SetLong(std::string_view key, int64_t value) { SetValue(key, value); }
void SetFloat(std::string_view key, float value) { SetValue(key, value); }
void SetDouble(std::string_view key, double value) { SetValue(key, value); }
void SetBool(std::string_view key, bool value) { SetValue(key, value); }

}  // namespace barricade::PlayerPrefsAES
