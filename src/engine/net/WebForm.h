// The fields of a form post.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
 public:
  using Field = std::pair<std::string, std::string>;

  WebForm() = default;
  WebForm(std::initializer_list<Field> fields) : fields_(fields) {}

  // Reads a form body or a query string.
  static WebForm Decode(std::string_view text);
  // As application/x-www-form-urlencoded.
  std::string Encode() const;

  void AddField(std::string_view name, std::string_view value) { fields_.emplace_back(name, value); }
  std::optional<std::string> Find(std::string_view name) const;
  const std::vector<Field>& Fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

}  // namespace engine
