/*
 * Reads design tables and stored progress as JSON, writes progress rows, and turns chances and
 * large numbers into rolls and texts. The save functions first look for an active SaveCapture:
 * while there is one, nothing reaches PlayerPrefsAES, and otherwise a SavePass has to be open.
 * Open passes are counted in one global, so a writer can check for a pass without being handed it.
 */
#include "model/services/Utils.h"

#include "core/resources/UResources.h"
#include "core/security/PlayerPrefsAES.h"
#include "core/util/Atlas.h"
#include "engine/base/Global.h"
#include "engine/text/Format.h"
#include "model/services/SaveCapture.h"

namespace barricade::Utils {
namespace {

JToken ParseWhole(const std::string& text) {
  const std::optional<JToken> token = JToken::Parse(text);
  if (!token) throw std::runtime_error("it holds no JSON");
  return *token;
}

}  // namespace

JToken GetLocalJson(const std::string& key) {
  const std::shared_ptr<TextAsset> table = UResources::Load<TextAsset>(key);
  if (!table) throw ContentError(fmt::format("{}.json is missing", key));
  return ParseWhole(table->text);
}

JToken GetJson(const std::string& key) { return FindJson(key).value_or(JObject()); }

std::optional<JToken> FindJson(const std::string& key) {
  const std::optional<std::string> text = PlayerPrefsAES::Find(key);
  // Absence is a normal result, which GetJson turns into an empty object. The damaged cases below
  // throw instead, or a broken row would look like one that was never saved.
  if (!text) return std::nullopt;
  if (text->empty()) throw DamagedEntryError(key, "it is empty");
  try {
    return ParseWhole(*text);
  } catch (const std::exception& error) {
    // Thrown again with the key, since ParseWhole knows only the text and not which entry it came
    // from.
    throw DamagedEntryError(key, error.what());
  }
}

namespace {

// A count and not a flag, so that when passes nest, the end of the inner one leaves the outer one
// open.
struct OpenPasses {
  int count = 0;
};

void CheckPass(const std::string& key) {
  if (!SavePass::IsOpen())
    throw std::logic_error(fmt::format("The progress row \"{}\" was written outside a save of all services", key));
}

// Whether the row goes to the store: not in a dry run, which only looks at what would be written.
bool Stores(const std::string& key) {
  if (SaveCapture::Active()) return false;
  CheckPass(key);
  return true;
}

}  // namespace

SavePass::SavePass() { ++Global<OpenPasses>().count; }
SavePass::~SavePass() { --Global<OpenPasses>().count; }
bool SavePass::IsOpen() { return Global<OpenPasses>().count > 0; }

void SaveJson(const std::string& key, const JToken& token) {
  // Does not go through Stores, because a dry run has to keep the token and not just skip the
  // write.
  if (SaveCapture* capture = SaveCapture::Active()) return capture->Keep(key, token);
  CheckPass(key);
  PlayerPrefsAES::SetString(key, token.ToString());
}

void SaveInt(const std::string& key, int value) {
  if (Stores(key)) PlayerPrefsAES::SetInt(key, value);
}

void SaveLong(const std::string& key, int64_t value) {
  if (Stores(key)) PlayerPrefsAES::SetLong(key, value);
}

void SaveFloat(const std::string& key, float value) {
  if (Stores(key)) PlayerPrefsAES::SetFloat(key, value);
}

bool GetRandom(int percent) { return Random::Range(0, 100) < percent; }
bool GetRandom(float chance) { return Random::Value() < chance; }
bool CheckInRange(float chance) { return ToPercent(chance) >= Random::Range(1, 101); }

int ToPercent(float val) { return RoundToInt(val * 100); }
int ToPercent(double val) { return RoundToInt(val * 100); }
std::string ToPercent(float val, std::string_view format) { return ToText(val * 100, format); }

BigInt ToBigInt(double val) { return BigIntFromDouble(val); }

std::string FormatBigInt(const BigInt& bigInt) {
  // The sign comes off first, as it would otherwise count as a digit in the length below.
  if (bigInt < 0) return "-" + FormatBigInt(-bigInt);
  std::string digits = ToString(bigInt);
  const int length = static_cast<int>(digits.size());
  if (length < 4) return digits;
  // The leading group has one to three digits. For 12345 the length is 5, so `whole` is 2, the
  // number reads "12.34", and (5 - 1) / 3 = 1 adds 'a'. At least three digits follow the group, so
  // two can be cut out.
  const int whole = (length - 1) % 3 + 1;
  return digits.substr(0, whole) + "." + digits.substr(whole, 2) + GetA_Z((length - 1) / 3);
}

std::string ToLevelText(int level) { return fmt::format("Lv.{}", level); }

char GetA_Z(int num) { return static_cast<char>('a' + num - 1); }

SpritePtr GetSpriteByAtlas(const std::string& atlas, const std::string& sprite) {
  const std::shared_ptr<Atlas> sprites = UResources::Load<Atlas>(atlas);
  return sprites ? sprites->GetSprite(sprite) : nullptr;
}

}  // namespace barricade::Utils
