#include "core/json/JToken.h"

#include <fmt/format.h>

#include "core/json/JNode.h"
#include "core/json/JsonWriter.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

[[noreturn]] void ThrowWrongKind(const JToken& token, std::string_view operation) {
  throw JInvalidTypeException(
      fmt::format("Try to do {}() on {} token! (name=\"{}\")", operation, EnumName(token.Type()), token.Name()));
}

template <class T>
T Require(const std::optional<T>& value, const JToken& token, std::string_view operation) {
  if (!value) ThrowWrongKind(token, operation);
  return *value;
}

template <class T>
const T* ScalarOf(const JNode& node) {
  return std::get_if<T>(node.Scalar());
}

template <class Number>
std::optional<Number> NumberOf(const JNode& node) {
  if (!node.Scalar()) return std::nullopt;
  return std::visit(
      []<class T>(const T& value) -> std::optional<Number> {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
          return std::nullopt;
        } else if constexpr (std::floating_point<T> && std::integral<Number>) {
          return Saturate<Number>(value);
        } else {
          return static_cast<Number>(value);
        }
      },
      *node.Scalar());
}

int PositionNamed(const JToken& array, std::string_view name, std::string_view operation) {
  return Require(array.IsArray() ? ParseInt(name) : std::nullopt, array, operation);
}

JToken& ItemAt(JNode& array, int index) {
  JNode::Items& items = array.AsItems();
  if (index < 0 || index >= std::ssize(items)) {
    throw JIndexOutOfRangeException(
        fmt::format("Index {} out of array range! (count={},name=\"{}\")", index, items.size(), array.name));
  }
  return items[index];
}

std::string JsonText(const JToken& token, bool pretty) {
  JsonWriter writer;
  writer.PrettyPrint = pretty;
  token.Write(writer);
  return writer.ToString();
}

}  // namespace

JToken::JToken() : node_(std::make_shared<JNode>(std::monostate())) {}
JToken::JToken(std::nullptr_t) : node_(std::make_shared<JNode>(nullptr)) {}
JToken::JToken(const char* text) : JToken(text ? JToken(std::string(text)) : JToken(nullptr)) {}
JToken::JToken(std::string text) : JToken(FromValue(std::move(text))) {}
JToken::JToken(std::string_view text) : JToken(std::string(text)) {}

JToken JToken::FromValue(JValue value) { return JToken(std::make_shared<JNode>(std::move(value))); }

JToken JToken::None(std::string_view name) {
  const JToken none;
  none.SetName(name);
  return none;
}

JType JToken::Type() const {
  if (const JValue* value = node_->Scalar()) {
    if (std::holds_alternative<bool>(*value)) return JType::Bool;
    return std::holds_alternative<std::string>(*value) ? JType::String : JType::Number;
  }
  if (std::holds_alternative<JNode::Members>(node_->content)) return JType::Object;
  if (std::holds_alternative<JNode::Items>(node_->content)) return JType::Array;
  return std::holds_alternative<std::nullptr_t>(node_->content) ? JType::Null : JType::None;
}

const std::string& JToken::Name() const { return node_->name; }
void JToken::SetName(std::string_view name) const { node_->name = name; }

bool JToken::AsBool() const { return Require(GetBool(), *this, "AsBool"); }
int JToken::AsInt() const { return Require(GetInt(), *this, "AsInt"); }
int64_t JToken::AsLong() const { return Require(GetLong(), *this, "AsLong"); }
float JToken::AsFloat() const { return Require(GetFloat(), *this, "AsFloat"); }
double JToken::AsDouble() const { return Require(GetDouble(), *this, "AsDouble"); }
std::string JToken::AsString() const { return Require(GetString(), *this, "AsString"); }
JValue JToken::AsValue() const { return Require(GetValue(), *this, "AsValue"); }
JObject JToken::AsObject() const { return Require(GetObject(), *this, "AsObject"); }
JArray JToken::AsArray() const { return Require(GetArray(), *this, "AsArray"); }
JToken JToken::AsCollection() const { return Require(GetCollection(), *this, "AsCollection"); }

std::optional<bool> JToken::GetBool() const {
  const bool* value = ScalarOf<bool>(*node_);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> JToken::GetInt() const { return NumberOf<int>(*node_); }
std::optional<int64_t> JToken::GetLong() const { return NumberOf<int64_t>(*node_); }
std::optional<float> JToken::GetFloat() const { return NumberOf<float>(*node_); }
std::optional<double> JToken::GetDouble() const { return NumberOf<double>(*node_); }

std::optional<std::string> JToken::GetString() const {
  const std::string* text = ScalarOf<std::string>(*node_);
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<JValue> JToken::GetValue() const { return IsValue() ? std::optional(*node_->Scalar()) : std::nullopt; }
std::optional<JObject> JToken::GetObject() const { return IsObject() ? std::optional(JObject(node_)) : std::nullopt; }
std::optional<JArray> JToken::GetArray() const { return IsArray() ? std::optional(JArray(node_)) : std::nullopt; }

std::optional<JToken> JToken::GetCollection() const {
  return IsObject() || IsArray() ? std::optional(*this) : std::nullopt;
}

bool JToken::OptBool(bool def) const { return (IsString() ? ParseBool(AsString()) : GetBool()).value_or(def); }
int JToken::OptInt(int def) const { return (IsString() ? ParseInt(AsString()) : GetInt()).value_or(def); }
int64_t JToken::OptLong(int64_t def) const { return (IsString() ? ParseLong(AsString()) : GetLong()).value_or(def); }
float JToken::OptFloat(float def) const { return (IsString() ? ParseFloat(AsString()) : GetFloat()).value_or(def); }
double JToken::OptDouble(double def) const {
  return (IsString() ? ParseDouble(AsString()) : GetDouble()).value_or(def);
}
std::string JToken::OptString(std::string_view def) const { return IsValue() ? ToString() : std::string(def); }
JValue JToken::OptValue(JValue def) const { return GetValue().value_or(std::move(def)); }
JObject JToken::OptObject() const { return IsObject() ? JObject(node_) : JObject(); }
JObject JToken::OptObject(const JObject& def) const { return GetObject().value_or(def); }
JArray JToken::OptArray() const { return IsArray() ? JArray(node_) : JArray(); }
JArray JToken::OptArray(const JArray& def) const { return GetArray().value_or(def); }
JToken JToken::OptCollection() const { return OptCollection(JArray()); }
JToken JToken::OptCollection(const JToken& def) const { return GetCollection().value_or(def); }

JToken JToken::operator[](std::string_view name) const {
  if (!IsObject()) return (*this)[PositionNamed(*this, name, "Get[string]")];
  const JNode::Members& members = node_->AsMembers();
  const std::optional<size_t> found = members.Find(name);
  return found ? members.Ordered()[*found].second : None(name);
}

JToken JToken::operator[](int index) const {
  if (IsObject()) return (*this)[std::to_string(index)];
  if (!IsArray()) ThrowWrongKind(*this, "Get[int]");
  return ItemAt(*node_, index);
}

void JToken::Set(std::string_view name, const JToken& value) const {
  if (IsObject()) return AsObject().Add(name, value);
  Set(PositionNamed(*this, name, "Set[string]"), value);
}

void JToken::Set(int index, const JToken& value) const {
  if (IsObject()) return Set(std::to_string(index), value);
  if (!IsArray()) ThrowWrongKind(*this, "Set[int]");
  ItemAt(*node_, index) = value;
}

int JToken::Count() const {
  if (IsObject()) return static_cast<int>(node_->AsMembers().Ordered().size());
  if (!IsArray()) ThrowWrongKind(*this, "Count");
  return static_cast<int>(node_->AsItems().size());
}

JToken JToken::Get(std::string_view path) const {
  if (!GetCollection()) return None(path);
  JToken current = *this;
  for (const std::string_view segment : Split(path, '.')) {
    if (!current.GetCollection()) return None(segment);
    current = current[segment];
  }
  return current;
}

JToken JToken::Copy() const {
  if (IsObject()) return AsObject().Copy();
  if (IsArray()) return AsArray().Copy();
  return JToken(std::make_shared<JNode>(node_->content));
}

bool JToken::operator==(const JToken& other) const {
  if (Type() != other.Type()) return false;
  if (IsValue()) return *node_->Scalar() == *other.node_->Scalar();
  return !IsValid() || node_ == other.node_;
}

size_t JToken::GetHashCode() const {
  if (IsValue()) return std::hash<JValue>()(*node_->Scalar());
  return IsValid() ? std::hash<JNode*>()(node_.get()) : 0;
}

void JToken::Write(JsonWriter& writer) const {
  if (IsObject()) {
    writer.WriteObjectStart();
    for (const auto& [key, value] : AsObject()) {
      writer.WritePropertyName(key);
      value.Write(writer);
    }
    writer.WriteObjectEnd();
  } else if (IsArray()) {
    writer.WriteArrayStart();
    for (const JToken& item : AsArray()) item.Write(writer);
    writer.WriteArrayEnd();
  } else if (IsValue()) {
    writer.Write(*node_->Scalar());
  } else {
    writer.WriteNull();
  }
}

std::string JToken::ToString() const {
  if (IsString()) return AsString();
  if (IsValue()) return std::visit([](const auto& value) { return ToText(value); }, *node_->Scalar());
  return IsValid() ? JsonText(*this, false) : "null";
}

std::string JToken::ToFormatString() const { return JsonText(*this, true); }

bool TryMergeInto(const JToken& existing, const JToken& incoming) {
  if (existing.IsObject() && incoming.IsObject()) {
    existing.AsObject().Merge(incoming.AsObject());
  } else if (existing.IsArray() && incoming.IsArray()) {
    existing.AsArray().Merge(incoming.AsArray());
  } else {
    return false;
  }
  return true;
}

}  // namespace barricade
