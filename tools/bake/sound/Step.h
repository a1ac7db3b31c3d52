// One element of a recipe, read strictly: a bad value or an attribute that nobody asked for is an error.
#pragma once

#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace barricade::sound {

struct RecipeError : std::runtime_error {
  RecipeError(const std::string& message, ptrdiff_t offset) : std::runtime_error(message), offset(offset) {}

  ptrdiff_t offset;  // into the recipe's text
};

// A value that may change over time. Between positive values it moves by equal ratios, as the ear measures.
class Curve {
 public:
  struct Point {
    double time;
    double value;
  };

  explicit Curve(std::vector<Point> points) : points_(std::move(points)) {}

  double At(double time) const;

 private:
  std::vector<Point> points_;
};

class Step {
 public:
  explicit Step(pugi::xml_node node) : node_(node) {}

  std::string_view Name() const { return node_.name(); }
  std::string_view Body() const { return node_.child_value(); }
  std::vector<Step> Children() const;
  bool Has(const char* name) const { return node_.attribute(name); }

  // Each of these fails when the attribute is missing and there is no fallback.
  std::string_view Text(const char* name, const char* fallback = nullptr);
  double Number(const char* name, const char* fallback = nullptr);
  double Positive(const char* name, const char* fallback = nullptr);
  std::vector<double> Numbers(const char* name, const char* fallback = nullptr);
  // One number, or "seconds:value" pairs in order of time.
  Curve ReadCurve(const char* name, const char* fallback = nullptr);

  // The position of the attribute's value among `choices`; the first is the default.
  template <class Enum>
  Enum Choice(const char* name, std::initializer_list<const char*> choices) {
    return static_cast<Enum>(IndexOf(name, choices));
  }

  void RejectUnread() const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  int IndexOf(const char* name, std::initializer_list<const char*> choices);
  double Parse(std::string_view text) const;

  pugi::xml_node node_;
  std::vector<std::string_view> read_;
};

}  // namespace barricade::sound
