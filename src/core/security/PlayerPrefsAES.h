// Where all progress is kept: the preferences, with each name hashed and each value enciphered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/security/CipherError.h"

namespace barricade {

// An entry that is there but is not cipher text. The text names the entry, whoever reads it.
class DamagedEntryError : public CipherError {
 public:
  DamagedEntryError(std::string_view key, const CipherError& cause);
};

}  // namespace barricade

// A getter answers `opt` when the entry is missing, empty or of another type, and throws DamagedEntryError when it is
// not cipher text at all. Numbers are stored the same in every language.
namespace barricade::PlayerPrefsAES {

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
