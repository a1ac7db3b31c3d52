#include "core/json/JArray.h"

#include <algorithm>
#include <stdexcept>

#include "core/json/JNode.h"

namespace barricade {
namespace {

void CheckPosition(int index, int64_t last) {
  if (index < 0 || index > last) throw std::out_of_range("Position " + std::to_string(index) + " is outside the list");
}

}  // namespace

JArray::JArray() : JToken(std::make_shared<JNode>(JNode::Items())) {}
JArray::JArray(std::initializer_list<JToken> items) : JToken(std::make_shared<JNode>(JNode::Items(items))) {}

std::optional<JArray> JArray::Parse(std::string_view text) {
  const std::optional<JToken> root = JToken::Parse(text);
  return root ? root->GetArray() : std::nullopt;
}

JArray JArray::OptParse(std::string_view text) { return *OptParse(text, JArray()); }

std::optional<JArray> JArray::OptParse(std::string_view text, std::optional<JArray> def) {
  const std::optional<JToken> root = JToken::OptParse(text);
  return root && root->IsArray() ? root->GetArray() : def;
}

void JArray::Add(const JToken& item) const { node_->AsItems().push_back(item); }

void JArray::Insert(int index, const JToken& item) const {
  CheckPosition(index, Count());
  node_->AsItems().insert(begin() + index, item);
}

void JArray::RemoveAt(int index) const {
  CheckPosition(index, Count() - 1);
  node_->AsItems().erase(begin() + index);
}

bool JArray::Remove(const JToken& item) const {
  const int index = IndexOf(item);
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

void JArray::Clear() const { node_->AsItems().clear(); }

int JArray::IndexOf(const JToken& item) const {
  const auto found = std::find(begin(), end(), item);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

std::optional<JToken> JArray::First() const { return Count() > 0 ? std::optional((*this)[0]) : std::nullopt; }
std::optional<JToken> JArray::Last() const { return Count() > 0 ? std::optional((*this)[Count() - 1]) : std::nullopt; }

void JArray::CopyTo(std::span<JToken> target, int start) const {
  CheckPosition(start, std::ssize(target) - Count());
  std::copy(begin(), end(), target.begin() + start);
}

std::vector<JToken>::const_iterator JArray::begin() const { return node_->AsItems().begin(); }
std::vector<JToken>::const_iterator JArray::end() const { return node_->AsItems().end(); }

JArray JArray::Copy() const { return From(*this, &JToken::Copy); }

JArray JArray::Merge(const JArray& other) const {
  if (node_ == other.node_) return *this;
  for (int index = 0, count = other.Count(); index < count; ++index) {
    if (index >= Count()) {
      Add(other[index].Copy());
    } else if (!TryMergeInto((*this)[index], other[index])) {
      Set(index, other[index].Copy());
    }
  }
  return *this;
}

}  // namespace barricade
