// What the JSON handles point at. Only the model's own files include this.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

struct JNode {
  // A short object is searched in order; a long one also keeps a table of positions by the hash of their keys,
  // which holds no key of its own. Most objects of a table or a save are short, and a list of patches is long.
  class Members {
   public:
    static constexpr size_t SearchedUpTo = 8;

    const std::vector<JObject::Member>& Ordered() const { return ordered_; }
    std::optional<size_t> Find(std::string_view name) const;
    // Replaces the value of the member under the name, or adds one last.
    void Put(std::string_view name, const JToken& value);
    void Remove(size_t position);

   private:
    static constexpr uint32_t Free = UINT32_MAX;

    // The slot of the name's position in `slots_`, or the free slot where it would go.
    size_t SlotOf(std::string_view name) const;
    void Reindex();

    std::vector<JObject::Member> ordered_;
    // Empty while the object is short; otherwise at least twice as many slots as members.
    std::vector<uint32_t> slots_;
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
