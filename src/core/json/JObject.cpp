#include "core/json/JObject.h"

#include <bit>

#include "core/json/JNode.h"

namespace barricade {

JObject::JObject() : JToken(std::make_shared<JNode>(JNode::Members())) {}

JObject::JObject(std::initializer_list<Member> members) : JObject() {
  for (const auto& [key, value] : members) Add(key, value);
}

std::optional<JObject> JObject::Parse(std::string_view text) {
  const std::optional<JToken> root = JToken::Parse(text);
  return root ? root->GetObject() : std::nullopt;
}

JObject JObject::OptParse(std::string_view text) { return *OptParse(text, JObject()); }

std::optional<JObject> JObject::OptParse(std::string_view text, std::optional<JObject> def) {
  const std::optional<JToken> root = JToken::OptParse(text);
  return root && root->IsObject() ? root->GetObject() : def;
}

void JObject::Add(std::string_view name, const JToken& value) const {
  value.SetName(name);
  node_->AsMembers().Put(name, value);
}

void JObject::Remove(std::string_view name) const {
  JNode::Members& members = node_->AsMembers();
  if (const std::optional<size_t> found = members.Find(name)) members.Remove(*found);
}

void JObject::Clear() const { node_->AsMembers() = {}; }

bool JObject::Contains(std::string_view name) const { return node_->AsMembers().Find(name).has_value(); }

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : *this) keys.push_back(key);
  return keys;
}

std::vector<JObject::Member>::const_iterator JObject::begin() const { return node_->AsMembers().Ordered().begin(); }
std::vector<JObject::Member>::const_iterator JObject::end() const { return node_->AsMembers().Ordered().end(); }

JObject JObject::Copy() const { return JObject().Merge(*this); }

JObject JObject::Merge(const JObject& other) const {
  if (node_ == other.node_) return *this;
  // A snapshot, since `other` may itself lie inside this object.
  for (const auto& [key, incoming] : std::vector(other.begin(), other.end())) {
    if (!TryMergeInto((*this)[key], incoming)) Add(key, incoming.Copy());
  }
  return *this;
}

}  // namespace barricade

namespace barricade {

std::optional<size_t> JNode::Members::Find(std::string_view name) const {
  if (slots_.empty()) {
    const auto found = std::ranges::find(ordered_, name, &JObject::Member::first);
    return found == ordered_.end() ? std::nullopt : std::optional(found - ordered_.begin());
  }
  const uint32_t position = slots_[SlotOf(name)];
  return position == Free ? std::nullopt : std::optional(position);
}

void JNode::Members::Put(std::string_view name, const JToken& value) {
  if (const std::optional<size_t> found = Find(name)) {
    ordered_[*found].second = value;
    return;
  }
  // Room for a few at once, since most objects have a few members.
  if (ordered_.empty()) ordered_.reserve(4);
  ordered_.emplace_back(std::string(name), value);
  if (ordered_.size() <= SearchedUpTo) return;
  if (ordered_.size() * 2 > slots_.size()) return Reindex();
  slots_[SlotOf(name)] = static_cast<uint32_t>(ordered_.size() - 1);
}

void JNode::Members::Remove(size_t position) {
  ordered_.erase(ordered_.begin() + static_cast<std::ptrdiff_t>(position));
  if (ordered_.size() <= SearchedUpTo) {
    slots_.clear();
  } else {
    Reindex();
  }
}

// Slots are probed one after the other from the hash's own, and the table is a power of two long.
size_t JNode::Members::SlotOf(std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = std::hash<std::string_view>()(name) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == Free || ordered_[slots_[slot]].first == name) return slot;
  }
}

void JNode::Members::Reindex() {
  slots_.assign(std::bit_ceil(ordered_.size() * 4), Free);
  for (size_t i = 0; i < ordered_.size(); ++i) slots_[SlotOf(ordered_[i].first)] = static_cast<uint32_t>(i);
}

}  // namespace barricade
