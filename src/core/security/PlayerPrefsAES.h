// Where all progress is kept: the preferences, with each name hashed and each value enciphered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/security/CipherError.h"

namespace barricade {

// An entry that is there but holds nothing its reader can take: no cipher text, or text of another kind. The text
// names the entry, whoever reads it.
class DamagedEntryError : public CipherError {
 public:
  DamagedEntryError(std::string_view key, const CipherError& cause);
  // `reason` says what is wrong, such as "it holds no whole number".
  DamagedEntryError(std::string_view key, std::string_view reason);
};

}  // namespace barricade

// A getter answers `opt` when there is no entry, and throws DamagedEntryError when the entry is not cipher text at all.
// A text may be empty, as a setter can write it, so GetString answers `opt` for an empty entry too; the typed getters
// throw for an entry that is empty or holds no value of their type, which no setter writes. Numbers are stored the same
// in every language.
namespace barricade::PlayerPrefsAES {

// The deciphered text, empty as stored; nothing when there is no entry.
std::optional<std::string> Find(std::string_view key);
std::string GetString(std::string_view key, std::string_view opt = {});
int GetInt(std::string_view key, int opt = 0);
int64_t GetLong(std::string_view key, int64_t opt = 0);
float GetFloat(std::string_view key, float opt = 0);
double GetDouble(std::string_view key, double opt = 0);
bool GetBool(std::string_view key, bool opt = false);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetBool(std::string_view key, bool value);

}  // namespace barricade::PlayerPrefsAES
