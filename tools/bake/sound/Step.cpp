/*
 * Reads the attributes of one XML element and keeps track of which were asked for. The typed
 * readers all go through Text, which notes the name, and RejectUnread later compares those names
 * with what the element really has, so it must come after the last read. Every error leaves
 * through Fail, which throws with the element's place in the recipe.
 */
#include "bake/sound/Step.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"

namespace barricade::sound {

// Holds the first value before the first point and the last value after the last. Relies on
// ReadCurve for at least one point and for strictly rising times, without which `share` could
// divide by zero.
double Curve::At(double time) const {
  const auto next = std::ranges::upper_bound(points_, time, {}, &Point::time);
  if (next == points_.begin()) return next->value;
  const Point& from = next[-1];
  if (next == points_.end()) return from.value;
  const double share = (time - from.time) / (next->time - from.time);
  // Halfway from 100 to 400 this gives 200, where a straight line gives 250. A zero or negative
  // end has no such ratio and takes the straight line.
  if (from.value > 0 && next->value > 0) return from.value * std::pow(next->value / from.value, share);
  return std::lerp(from.value, next->value, share);
}

std::vector<Step> Step::Children() const {
  std::vector<Step> children;
  for (const pugi::xml_node child : node_.children()) {
    // Leaves out text and comments between the elements.
    if (child.type() == pugi::node_element) children.emplace_back(child);
  }
  return children;
}

std::string_view Step::Text(const char* name, const char* fallback) {
  // Noted even when the attribute is absent. The list keeps views, so `name` must outlive the
  // Step, as a literal does. Has() notes nothing.
  read_.push_back(name);
  if (!fallback && !Has(name)) Fail(std::string("needs ") + name);
  return node_.attribute(name).as_string(fallback);
}

double Step::Number(const char* name, const char* fallback) { return Parse(Text(name, fallback)); }

double Step::Positive(const char* name, const char* fallback) {
  const double value = Number(name, fallback);
  if (value <= 0) Fail(std::string(name) + " must be above 0");
  return value;
}

std::vector<double> Step::Numbers(const char* name, const char* fallback) {
  std::vector<double> numbers;
  for (const std::string_view word : engine::SplitWords(Text(name, fallback))) numbers.push_back(Parse(word));
  return numbers;
}

Curve Step::ReadCurve(const char* name, const char* fallback) {
  std::vector<Curve::Point> points;
  for (const std::string_view word : engine::SplitWords(Text(name, fallback))) {
    const size_t colon = word.find(':');
    const bool timed = colon != std::string_view::npos;
    // "0:200 1.5:800" makes two points; a plain "440" is one point at time 0 and so a constant.
    const Curve::Point point{timed ? Parse(word.substr(0, colon)) : 0, Parse(timed ? word.substr(colon + 1) : word)};
    // Equal times are refused as well, and so is a second word without a time, as both would lie
    // at 0.
    if (!points.empty() && point.time <= points.back().time) Fail(std::string(name) + " must go forward in time");
    points.push_back(point);
  }
  if (points.empty()) Fail(std::string(name) + " is empty");
  return Curve(std::move(points));
}

void Step::RejectUnread() const {
  for (const pugi::xml_attribute attribute : node_.attributes()) {
    // Compares the text of the names, not their addresses.
    if (std::ranges::count(read_, attribute.name()) == 0) Fail(std::string("has no use for ") + attribute.name());
  }
}

void Step::Fail(const std::string& message) const {
  throw RecipeError(std::string(Name()) + ": " + message, node_.offset_debug());
}

// The result is cast to an enum by Choice, so the choices must stand in the order of its values.
// There must be at least one.
int Step::IndexOf(const char* name, std::initializer_list<const char*> choices) {
  const std::string_view text = Text(name, *choices.begin());
  const auto found = std::ranges::find(choices, text);
  if (found == choices.end()) Fail("unknown " + std::string(name) + " '" + std::string(text) + "'");
  return static_cast<int>(found - choices.begin());
}

double Step::Parse(std::string_view text) const {
  const std::optional<double> number = engine::ParseNumber<double>(text);
  // A NaN would slip through the `value <= 0` test in Positive.
  if (!number || !std::isfinite(*number)) Fail("'" + std::string(text) + "' is not a number");
  return *number;
}

}  // namespace barricade::sound
