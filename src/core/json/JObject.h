// A JSON object, whose members keep the order in which they were first added.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/json/JToken.h"

namespace barricade {

//   JObject hero{{"Level", 3}, {"Skills", JArray{1, 2}}};
//   hero.Set("Star", 2);
//   for (const auto& [key, value] : hero) ...
class JObject : public JToken {
 public:
  using Member = std::pair<std::string, JToken>;

  JObject();
  JObject(std::initializer_list<Member> members);

  // Nothing if the root is no object. Malformed text throws JsonException.
  static std::optional<JObject> Parse(std::string_view text);
  // These never throw. Without a default, a new empty object.
  static JObject OptParse(std::string_view text);
  static std::optional<JObject> OptParse(std::string_view text, std::optional<JObject> def);

  // Replaces a member of the same name in its place.
  void Add(std::string_view name, const JToken& value) const;
  void Remove(std::string_view name) const;
  void Clear() const;
  bool Contains(std::string_view name) const;
  std::vector<std::string> Keys() const;

  std::vector<Member>::const_iterator begin() const;
  std::vector<Member>::const_iterator end() const;

  JObject ToJson() const { return *this; }
  JObject Copy() const;
  // Copies the members of `other` in: objects merge by key, arrays by position, anything else replaces.
  JObject Merge(const JObject& other) const;

 private:
  friend class JToken;
  explicit JObject(std::shared_ptr<JNode> node) : JToken(std::move(node)) {}
};

// A record that is saved or sent as a JSON object.
class IToJson {
 public:
  virtual ~IToJson() = default;
  virtual JObject ToJson() const = 0;
};

}  // namespace barricade
