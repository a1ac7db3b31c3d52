// Writes JSON text piece by piece, in ASCII and the same in every language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JToken.h"

namespace barricade {

// A call that would not give valid JSON throws JsonException and writes nothing.
class JsonWriter {
 public:
  JsonWriter() = default;
  // Appends to the caller's text, which ToString and Reset leave alone.
  explicit JsonWriter(std::string& buffer) : sink_(&buffer) {}

  // A number that is not finite is written as null.
  void Write(const JValue& value);
  void WriteNull();
  // A value that is already JSON text, such as one written before; it is taken as it stands.
  void WriteJson(std::string_view json);
  void WritePropertyName(std::string_view name);
  void WriteObjectStart() { Open(Scope::Object, "{"); }
  void WriteObjectEnd() { Close(Condition::InObject, "}"); }
  void WriteArrayStart() { Open(Scope::Array, "["); }
  void WriteArrayEnd() { Close(Condition::InArray, "]"); }

  void Reset();
  const std::string& ToString() const { return ownBuffer_; }

  bool PrettyPrint = false;
  bool Validate = true;
  // Tabs for each level of nesting.
  int IndentValue = 1;

 private:
  enum class Condition { InArray, InObject, NotAProperty, Property, Value };
  enum class Scope { Root, Array, Object };

  struct WriterContext {
    Scope scope = Scope::Root;
    int Count = 0;
    bool ExpectingValue = false;
  };

  void DoValidation(Condition condition) const;
  void PutItem(Condition condition, std::string_view text);
  void PutNewline();
  void Open(Scope scope, std::string_view bracket);
  void Close(Condition condition, std::string_view bracket);
  std::string& Output() { return sink_ ? *sink_ : ownBuffer_; }

  std::string* sink_ = nullptr;
  std::string ownBuffer_;
  std::vector<WriterContext> contexts_{WriterContext()};
  bool hasReachedEnd_ = false;
};

}  // namespace barricade
