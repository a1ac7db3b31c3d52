// The analytics events, by which the game reports what players do.
//
//   StatEvent::VideoAd.Trigger({{"SpinClick", 1}});
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace barricade {

// One named value as the host takes it: a number, or else the value's text.
struct StatParam {
  StatParam(std::string key, std::string_view text) : key(std::move(key)), value(std::string(text)) {}
  // Only a real `bool` matches. A plain `bool` parameter would also take string literals, as a
  // pointer converts to `bool` ahead of `std::string_view`, and would make an int ambiguous with
  // `double`.
  template <std::same_as<bool> Bool>
  StatParam(std::string key, Bool flag) : StatParam(std::move(key), flag ? "True" : "False") {}
  // Sends the enum's name, so renaming a value changes what is reported.
  template <NamedEnum E>
  StatParam(std::string key, E named) : StatParam(std::move(key), EnumName(named)) {}
  // Takes integers too: the constant 1 becomes 1.0. Inside braces an integer that is no constant
  // is a narrowing conversion and needs a cast.
  StatParam(std::string key, double number) : key(std::move(key)), value(number) {}

  std::string key;
  std::variant<std::string, double> value;
};

// The constructor is private, so an event is added by declaring it here and defining it below.
class StatEvent {
 public:
  // Declared `const` only, since the class is still incomplete here; the definitions below add
  // `constexpr`.
  static const StatEvent Level, Rebirth, Team, Hero, HeroSkill, Mode, Dungeons, Cross, DoubleAttack, HeroDraw, Skill,
      Research, Achievement, Task, Shop, Equip, VideoAd;

  // Does nothing while no client is running.
  void Trigger(std::initializer_list<StatParam> param = {}) const;

 private:
  constexpr explicit StatEvent(std::string_view id) : _id(id) {}

  // A view without ownership, so the text must outlive the event, as string literals do.
  std::string_view _id;
};

inline constexpr StatEvent StatEvent::Level{"Level"};
inline constexpr StatEvent StatEvent::Rebirth{"Rebirth"};
inline constexpr StatEvent StatEvent::Team{"Team"};
inline constexpr StatEvent StatEvent::Hero{"Hero"};
inline constexpr StatEvent StatEvent::HeroSkill{"HeroSkill"};
inline constexpr StatEvent StatEvent::Mode{"Mode"};
inline constexpr StatEvent StatEvent::Dungeons{"Dungeons"};
inline constexpr StatEvent StatEvent::Cross{"Cross"};
inline constexpr StatEvent StatEvent::DoubleAttack{"DoubleAttack"};
inline constexpr StatEvent StatEvent::HeroDraw{"HeroDraw"};
inline constexpr StatEvent StatEvent::Skill{"Skill"};
inline constexpr StatEvent StatEvent::Research{"Research"};
inline constexpr StatEvent StatEvent::Achievement{"Achievement"};
inline constexpr StatEvent StatEvent::Task{"Task"};
inline constexpr StatEvent StatEvent::Shop{"Shop"};
inline constexpr StatEvent StatEvent::Equip{"Equip"};
inline constexpr StatEvent StatEvent::VideoAd{"VideoAd"};

}  // namespace barricade
