// Helpers that the whole game shares: tables and saves, chance, number texts, and a few for views.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/text/BigInt.h"

namespace engine {
class Camera;
class Text;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;
}  // namespace engine

namespace barricade {

// A row that can be picked by weight: it has a `Weight`, as a field or as a function.
template <class T>
concept IRandomItem = requires(const T& row) {
  { std::invoke(&T::Weight, row) } -> std::convertible_to<int>;
};

}  // namespace barricade

namespace barricade::Utils {

// A design table. `ReadTable` in Loading.h also builds its rows.
JToken GetLocalJson(const std::string& key);
// An empty object when nothing is stored. An entry that is there but empty, or holds no JSON, throws
// DamagedEntryError: no save writes one.
JToken GetJson(const std::string& key);
// As GetJson, but nothing when nothing is stored.
std::optional<JToken> FindJson(const std::string& key);

// A row of progress reaches the store only inside a save pass, beside every other row, so that after a kill they all
// agree. The registry opens one for each save of all services; a row written outside one throws std::logic_error.
class SavePass {
 public:
  SavePass();
  ~SavePass();
  SavePass(const SavePass&) = delete;
  SavePass& operator=(const SavePass&) = delete;

  static bool IsOpen();
};

// The one way to write a row of progress. In a dry run, the JSON rows go to the SaveCapture that lives, the others
// nowhere, and no pass is needed. Settings that nothing else depends on (volumes, the language, the account,
// a dialog's toggle) go to PlayerPrefsAES directly, at any time.
void SaveJson(const std::string& key, const JToken& token);
void SaveInt(const std::string& key, int value);
void SaveLong(const std::string& key, int64_t value);
void SaveFloat(const std::string& key, float value);

template <IRandomItem T>
int WeightOf(const T& row) {
  return std::invoke(&T::Weight, row);
}
template <IRandomItem T>
int WeightOf(const T* row) {
  return WeightOf(*row);
}

// One of a list of rows, or of pointers to rows, by weight. Throws when the weights add up to nothing.
template <class List>
const auto& RandomOne(const List& list) {
  int total = 0;
  for (const auto& row : list) total += WeightOf(row);
  int roll = Random::Range(0, total);
  for (const auto& row : list) {
    roll -= WeightOf(row);
    if (roll < 0) return row;
  }
  throw std::out_of_range("There is nothing to pick from");
}

// Independent picks, so a row may come more than once.
template <class List>
auto RandomList(const List& list, int count) {
  std::vector<typename List::value_type> picks;
  picks.reserve(count);
  for (int i = 0; i < count; ++i) picks.push_back(RandomOne(list));
  return picks;
}

bool GetRandom(int percent);
bool GetRandom(float chance);
// A chance from 0 to 1, taken to the nearest percent.
bool CheckInRange(float chance);

// Halves go to the even neighbour.
int ToPercent(float val);
int ToPercent(double val);
std::string ToPercent(float val, std::string_view format);

// Cuts towards zero.
BigInt ToBigInt(double val);
// 999, 1.23a, 123.45a, 1.23b: a letter for each power of a thousand, with the digits cut off, not rounded.
std::string FormatBigInt(const BigInt& bigInt);
// "Lv.7"
std::string ToLevelText(int level);
// 1 gives 'a'.
char GetA_Z(int num);

// The name of a numbered text, sprite or column: ("item_", ItemType::Diamond) gives "item_1".
template <class Number>
std::string Numbered(std::string_view prefix, Number number) {
  return std::string(prefix) + std::to_string(static_cast<int>(number));
}

// Empty pieces are converted too.
template <class Convert>
auto Str2Arr(std::string_view str, Convert func, char splitChar) {
  std::vector<std::invoke_result_t<Convert, std::string_view>> values;
  for (const std::string_view piece : Split(str, splitChar)) values.push_back(func(piece));
  return values;
}

// Null when there is no such sprite.
SpritePtr GetSpriteByAtlas(const std::string& atlas, const std::string& sprite);

// Whether the pointer is over a widget.
bool IfTouchUI();
Ref<Camera> MainCameraCache();

// Counts the label from `start` to `end`. A `start` of -1 stands for the number that it shows now.
void GradientNumber(Ref<Text> target, int start, int end, float duration, std::function<std::string(int)> func = {});

// Flies a pooled object to `target` along a jittered curve, in 0.4 x `speed` real seconds, and returns it to the pool.
Routine MoveToTarget(Ref<SceneObject> item, Vec3 target, float speed);

}  // namespace barricade::Utils
