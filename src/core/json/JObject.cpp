#include "core/json/JObject.h"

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
  JNode::Members& members = node_->AsMembers();
  const auto [place, added] = members.positions.emplace(name, members.ordered.size());
  value.SetName(place->first);
  if (added) {
    members.ordered.emplace_back(place->first, value);
  } else {
    members.ordered[place->second].second = value;
  }
}

void JObject::Remove(std::string_view name) const {
  JNode::Members& members = node_->AsMembers();
  const auto found = members.positions.find(name);
  if (found == members.positions.end()) return;
  const size_t removed = found->second;
  members.positions.erase(found);
  members.ordered.erase(members.ordered.begin() + removed);
  for (auto& [key, position] : members.positions) {
    if (position > removed) --position;
  }
}

void JObject::Clear() const { node_->AsMembers() = {}; }

bool JObject::Contains(std::string_view name) const { return node_->AsMembers().positions.contains(name); }

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : *this) keys.push_back(key);
  return keys;
}

std::vector<JObject::Member>::const_iterator JObject::begin() const { return node_->AsMembers().ordered.begin(); }
std::vector<JObject::Member>::const_iterator JObject::end() const { return node_->AsMembers().ordered.end(); }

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
