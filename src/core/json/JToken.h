// A handle on one node of a JSON tree. Include core/json/Json.h, which brings objects and arrays too.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/Prelude.h"
#include "core/json/JsonException.h"
#include "engine/base/Enum.h"

namespace barricade {

class JArray;
class JObject;
class JsonReader;
class JsonWriter;
struct JNode;

NAMED_ENUM(JType, None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6);

// A scalar. The four number widths are all of kind Number, but never equal to one another.
using JValue = std::variant<bool, int, int64_t, float, double, std::string>;

// Copies of a handle share the node; Copy() makes a new tree. Reads are forgiving: a missing member is a none-token
// that remembers its key. On a token of the wrong kind, As… throws, Opt… answers the default and Get… nothing.
class JToken {
 public:
  // A none-token.
  JToken();
  // JSON's null.
  JToken(std::nullptr_t);
  template <std::same_as<bool> Bool>
  JToken(Bool value) : JToken(FromValue(value)) {}
  template <std::integral Int>
  requires(!std::same_as<Int, bool> && !std::same_as<Int, char>) JToken(Int value)
      : JToken(FromValue(static_cast<std::conditional_t<std::same_as<decltype(+value), int>, int, int64_t>>(value))) {}
  template <std::floating_point Real>
  JToken(Real value) : JToken(FromValue(value)) {}
  JToken(const char* text);
  JToken(std::string text);
  JToken(std::string_view text);
  // An empty optional gives null.
  template <std::convertible_to<JToken> T>
  JToken(const std::optional<T>& value) : JToken(value ? JToken(*value) : JToken(nullptr)) {}

  JToken(const JToken&) = default;
  // Only for variables: `object["key"] = 1` would change nothing, so it does not compile. Use Set.
  JToken& operator=(const JToken&) & = default;

  static JToken FromValue(JValue value);
  static JToken None(std::string_view name);

  // The root must be an object or an array; a text without any token gives nothing. Throws JsonException.
  static std::optional<JToken> Parse(std::string_view text);
  // Answers `def` where Parse throws.
  static std::optional<JToken> OptParse(std::string_view text, std::optional<JToken> def = std::nullopt);
  // The value that starts at the reader's current token, read to its end: for readers that take some values token by
  // token and leave the rest to this.
  static JToken ParseToken(JsonReader& reader);

  JType Type() const;
  // The key under which the token was last stored, or which a none-token was looked up by. It serves error messages.
  const std::string& Name() const;
  void SetName(std::string_view name) const;

  bool Is(JType type) const { return Type() == type; }
  bool IsNone() const { return Is(JType::None); }
  bool IsNull() const { return Is(JType::Null); }
  bool IsBool() const { return Is(JType::Bool); }
  bool IsNumber() const { return Is(JType::Number); }
  bool IsString() const { return Is(JType::String); }
  bool IsObject() const { return Is(JType::Object); }
  bool IsArray() const { return Is(JType::Array); }
  bool IsValid() const { return !IsNone() && !IsNull(); }
  bool IsValue() const { return IsBool() || IsNumber() || IsString(); }

  // Numbers convert between widths: fractions are cut off, and a 64-bit integer keeps its low 32 bits.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  JValue AsValue() const;
  JObject AsObject() const;
  JArray AsArray() const;
  JToken AsCollection() const;
  template <class E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }

  std::optional<bool> GetBool() const;
  std::optional<int> GetInt() const;
  std::optional<int64_t> GetLong() const;
  std::optional<float> GetFloat() const;
  std::optional<double> GetDouble() const;
  std::optional<std::string> GetString() const;
  std::optional<JValue> GetValue() const;
  std::optional<JObject> GetObject() const;
  std::optional<JArray> GetArray() const;
  std::optional<JToken> GetCollection() const;

  // These also parse a string token, in the current culture; OptString gives any scalar's plain text.
  bool OptBool(bool def = false) const;
  int OptInt(int def = 0) const;
  int64_t OptLong(int64_t def = 0) const;
  float OptFloat(float def = 0) const;
  double OptDouble(double def = 0) const;
  std::string OptString(std::string_view def = {}) const;
  JValue OptValue(JValue def) const;
  // Without a default, a new empty collection.
  JObject OptObject() const;
  JObject OptObject(const JObject& def) const;
  JArray OptArray() const;
  JArray OptArray(const JArray& def) const;
  JToken OptCollection() const;
  JToken OptCollection(const JToken& def) const;
  template <class E>
  E OptEnum(E def) const {
    return static_cast<E>(OptInt(static_cast<int>(def)));
  }

  // Collections only. An object takes a position as its decimal key, and an array a decimal key as a position.
  JToken operator[](std::string_view name) const;
  JToken operator[](int index) const;
  void Set(std::string_view name, const JToken& value) const;
  void Set(int index, const JToken& value) const;
  int Count() const;

  // Walks a dotted path such as "hero.skills.0"; a none-token where it ends early.
  JToken Get(std::string_view path) const;

  JToken Copy() const;

  // Scalars compare by width and value, collections by identity.
  bool operator==(const JToken& other) const;
  size_t GetHashCode() const;

  void Write(JsonWriter& writer) const;
  // Compact JSON for a collection; for a scalar its plain text in the current culture, without quotes.
  std::string ToString() const;
  // JSON indented with tabs; collections only.
  std::string ToFormatString() const;

 protected:
  explicit JToken(std::shared_ptr<JNode> node) : node_(std::move(node)) {}

  std::shared_ptr<JNode> node_;
};

}  // namespace barricade
