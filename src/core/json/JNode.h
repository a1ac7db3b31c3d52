// What the JSON handles point at. Only the model's own files include this.
#pragma once

#include <map>
#include <variant>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

struct JNode {
  struct Members {
    std::vector<JObject::Member> ordered;
    std::map<std::string, size_t, std::less<>> positions;
  };
  using Items = std::vector<JToken>;
  using Content = std::variant<std::monostate, std::nullptr_t, JValue, Members, Items>;

  explicit JNode(Content initial) : content(std::move(initial)) {}

  const JValue* Scalar() const { return std::get_if<JValue>(&content); }
  Members& AsMembers() { return std::get<Members>(content); }
  Items& AsItems() { return std::get<Items>(content); }

  Content content;
  std::string name;
};

// The merge rule that objects and arrays share: merges a collection into one of its own kind, or answers false.
bool TryMergeInto(const JToken& existing, const JToken& incoming);

}  // namespace barricade
