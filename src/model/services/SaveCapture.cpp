/*
 * Keeps the rows of a dry run in memory and registers the one live capture in a static pointer,
 * through which the save functions find it.
 */
#include "model/services/SaveCapture.h"

#include <stdexcept>

namespace barricade {
namespace {

SaveCapture*& Current() {
  static SaveCapture* current = nullptr;
  return current;
}

}  // namespace

SaveCapture::SaveCapture() {
  // Throws before the pointer changes. The destructor of an object whose constructor threw does
  // not run, so the first capture stays registered.
  if (Current()) throw std::logic_error("A save is captured already");
  Current() = this;
}

SaveCapture::~SaveCapture() { Current() = nullptr; }

SaveCapture* SaveCapture::Active() { return Current(); }

// A key kept twice holds the later row.
void SaveCapture::Keep(const std::string& key, const JToken& row) { rows_.insert_or_assign(key, row); }

JToken SaveCapture::Row(const std::string& key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? JToken::None(key) : found->second;
}

void SaveCapture::MarkTableRow(const JObject& object, std::string_view member) {
  // The pair stores its own copy of the name, so `member` need not outlive the call.
  tableRows_.emplace_back(object, member);
}

// Objects compare by identity.
bool SaveCapture::IsTableRow(const JObject& object, std::string_view member) const {
  return std::ranges::any_of(tableRows_,
                             [&](const auto& marked) { return marked.first == object && marked.second == member; });
}

}  // namespace barricade
