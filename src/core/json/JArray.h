// A JSON array.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/json/JToken.h"

namespace barricade {

// Braces always list elements: JArray{other} is an array that holds `other`.
class JArray : public JToken {
 public:
  static constexpr bool IsReadOnly = false;

  JArray();
  JArray(std::initializer_list<JToken> items);

  // From plain values, tokens, nested sequences, or records (also behind pointers) that have ToJson().
  template <class Sequence>
  static JArray From(const Sequence& sequence) {
    JArray array;
    array.AddRange(sequence);
    return array;
  }
  template <class Sequence, class Convert>
  static JArray From(const Sequence& sequence, Convert convert) {
    JArray array;
    for (const auto& element : sequence) array.Add(std::invoke(convert, element));
    return array;
  }

  // Nothing if the root is no array. Malformed text throws JsonException.
  static std::optional<JArray> Parse(std::string_view text);
  // These never throw. Without a default, a new empty array.
  static JArray OptParse(std::string_view text);
  static std::optional<JArray> OptParse(std::string_view text, std::optional<JArray> def);

  void Add(const JToken& item) const;
  template <class Sequence>
  void AddRange(const Sequence& sequence) const {
    for (const auto& element : sequence) Add(Create(element));
  }
  // These two throw std::out_of_range.
  void Insert(int index, const JToken& item) const;
  void RemoveAt(int index) const;
  bool Remove(const JToken& item) const;
  void Clear() const;

  // -1 if no element equals `item`.
  int IndexOf(const JToken& item) const;
  bool Contains(const JToken& item) const { return IndexOf(item) >= 0; }
  std::optional<JToken> First() const;
  std::optional<JToken> Last() const;
  void CopyTo(std::span<JToken> target, int start) const;

  std::vector<JToken>::const_iterator begin() const;
  std::vector<JToken>::const_iterator end() const;

  //   std::vector<int> ids = row["Ids"].AsArray().ToList(&JToken::AsInt);
  template <class Convert>
  auto ToList(Convert convert) const {
    std::vector<std::decay_t<std::invoke_result_t<Convert, const JToken&>>> list;
    for (const JToken& item : *this) list.push_back(std::invoke(convert, item));
    return list;
  }

  JArray Copy() const;
  // Copies the elements of `other` in, position by position, as JObject::Merge does by key.
  JArray Merge(const JArray& other) const;

 private:
  friend class JToken;
  explicit JArray(std::shared_ptr<JNode> node) : JToken(std::move(node)) {}

  template <class T>
  static JToken Create(const T& value) {
    if constexpr (std::convertible_to<T, JToken>) {
      return value;
    } else if constexpr (requires { value.ToJson(); }) {
      return value.ToJson();
    } else if constexpr (requires { value->ToJson(); }) {
      return value->ToJson();
    } else {
      return From(value);
    }
  }
};

}  // namespace barricade
