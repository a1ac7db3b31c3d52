/*
 * Replaces the "$" forms in a text with parameter values and worked-out sums. Run copies plain
 * text up to each "$" and lets AfterDollar read the form behind it; a form in parentheses descends
 * through Comparison, Sum, Product and Factor, one method per level of precedence. They all eat
 * from the front of one shrinking view, rest_, so the order of their calls is the grammar.
 * Inserted values are not scanned again.
 */
#include "engine/assets/Parameters.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr int MaxNesting = 64;

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// Reads one value from left to right, working out its sums by recursive descent.
class Substitution {
 public:
  Substitution(std::string_view text, const Parameters& parameters, const SourcePlace& place,
               std::vector<std::string_view>* read, size_t limit)
      : whole_(text), rest_(text), parameters_(parameters), place_(place), read_(read), limit_(limit) {}

  std::string Run() {
    std::string result;
    for (size_t dollar; (dollar = rest_.find('$')) != rest_.npos;) {
      Append(result, rest_.substr(0, dollar));
      rest_.remove_prefix(dollar + 1);
      Append(result, AfterDollar());
    }
    Append(result, rest_);
    return result;
  }

 private:
  // Measures each piece before it joins, so a value that doubles at every step stops at the limit.
  void Append(std::string& result, std::string_view piece) const {
    // The result never holds more than limit_ characters, so the subtraction cannot wrap around.
    if (piece.size() > limit_ - result.size()) {
      Fail(fmt::format("it would grow longer than {} characters", limit_));
    }
    result += piece;
  }

  std::string AfterDollar() {
    // Calls Factor and not Comparison, so the form ends at its closing parenthesis: "$(1+2)*3"
    // gives "3*3". Nine digits hide rounding noise, so 0.1+0.2 gives 0.3.
    if (rest_.starts_with('(')) return fmt::format("{:.9g}", Factor() + 0.0);  // adding 0 turns -0 into 0
    if (!rest_.empty() && IsNameStart(rest_[0])) return ValueOf(Name());
    if (rest_.starts_with('{') && Take("{")) {
      const std::string_view name = Name();
      Expect("}");
      return ValueOf(name);
    }
    if (rest_.starts_with('$')) rest_.remove_prefix(1);
    return "$";
  }

  double Comparison() {
    const double left = Sum();
    // Gives 1 or 0. Comparisons do not chain: in "(1<2<3)" the second "<" stands where ")" must
    // be, which fails.
    if (Take("==")) return left == Sum();
    if (Take("<")) return left < Sum();
    if (Take(">")) return left > Sum();
    return left;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    // Every recursion of the grammar passes through here, so this one count bounds them all. In
    // "$((1))" the 1 is read at depth 3.
    if (++depth_ > MaxNesting) Fail("it is nested too deeply");
    const double value = Take("-") ? -Factor() : Operand();
    --depth_;
    return value;
  }

  double Operand() {
    if (Take("(")) {
      const double value = Comparison();
      Expect(")");
      return value;
    }
    // The "$" is optional within a sum: "$(a+1)" and "$($a+1)" are the same.
    Take("$");
    if (!rest_.empty() && IsNameStart(rest_[0])) {
      const std::string_view name = Name();
      return Take("(") ? Call(name) : NumberIn(ValueOf(name));
    }
    return NumberIn(Consume(rest_.find_first_not_of("0123456789.")));
  }

  // Reads the arguments before it looks at the name, since their count is part of the match:
  // "min(1)" fails, and so does "sin(1,2)". Angles are in degrees.
  double Call(std::string_view function) {
    const double x = Comparison();
    const std::optional<double> y = Take(",") ? std::optional(Comparison()) : std::nullopt;
    Expect(")");
    if (y && function == "min") return std::min(x, *y);
    if (y && function == "max") return std::max(x, *y);
    if (!y && function == "sin") return std::sin(x * DegToRad);
    if (!y && function == "cos") return std::cos(x * DegToRad);
    if (!y && function == "floor") return std::floor(x);
    if (!y && function == "abs") return std::abs(x);
    if (!y && function == "rand") return RandomSource(Saturate<int64_t>(x * 1000)).Value();
    Fail(fmt::format("there is no function \"{}\" with that many arguments", function));
  }

  double NumberIn(std::string_view text) const {
    // These words can only come from a parameter's value, since a bare "true" within a sum is read
    // as a name.
    if (text == "true" || text == "false") return text == "true";
    const std::optional<double> number = ParseNumber<double>(Trim(text));
    if (!number) Fail(fmt::format("\"{}\" is not a number", text));
    return *number;
  }

  const std::string& ValueOf(std::string_view name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) Fail(fmt::format("there is no parameter \"{}\"", name));
    // The names are views into the text that the caller gave, so they last only as long as it
    // does. A name used twice is noted twice.
    if (read_) read_->push_back(name);
    return found->second;
  }

  std::string_view Name() { return Consume(std::ranges::find_if_not(rest_, IsNamePart) - rest_.begin()); }

  // A count past the end, npos included, takes all that is left.
  std::string_view Consume(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // Skips spaces even when the token does not follow, and Operand relies on that before it looks
  // at the first character.
  bool Take(std::string_view token) {
    Consume(rest_.find_first_not_of(' '));
    return rest_.starts_with(token) && !Consume(token.size()).empty();
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail(fmt::format("\"{}\" is missing", token));
  }

  [[noreturn]] void Fail(std::string_view problem) const { place_.Fail(fmt::format("in \"{}\", {}", whole_, problem)); }

  std::string_view whole_;
  std::string_view rest_;
  const Parameters& parameters_;
  const SourcePlace& place_;
  std::vector<std::string_view>* read_;
  size_t limit_;
  int depth_ = 0;
};

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters, const SourcePlace& place,
                       std::vector<std::string_view>* read, size_t limit) {
  return Substitution(text, parameters, place, read, limit).Run();
}

}  // namespace engine
