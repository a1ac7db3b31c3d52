/*
 * Turns form text into an ordered list of fields and back, keeping duplicates.
 */
#include "engine/net/WebForm.h"

#include "engine/base/Strings.h"
#include "engine/text/Encoding.h"

namespace engine {

WebForm WebForm::Decode(std::string_view text) {
  WebForm form;
  for (const std::string_view field : Split(text, '&')) {
    if (field.empty()) continue;
    const size_t equals = field.find('=');
    // Only the first equals sign divides: "a=b=c" gives "a" and "b=c", and a lone "a" gets an
    // empty value.
    form.AddField(PercentDecode(field.substr(0, equals)),
                  equals == std::string_view::npos ? "" : PercentDecode(field.substr(equals + 1)));
  }
  return form;
}

std::string WebForm::Encode() const {
  std::string text;
  for (const auto& [name, value] : fields_) {
    text += (text.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
  }
  return text;
}

// The first of several fields with the same name wins.
std::optional<std::string> WebForm::Find(std::string_view name) const {
  for (const auto& [candidate, value] : fields_) {
    if (candidate == name) return value;
  }
  return std::nullopt;
}

}  // namespace engine
