/*
 * Plays at random from its own dice. Act turns one roll into one action of the hands; two loops
 * repeat it and check the balances between actions. RunMonkey restarts a game that has quit, while
 * the other loop answers the quit question so that its engine lives on.
 */
#include "drive/Monkey.h"

#include "desktop/HostSheet.h"
#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "engine/platform/FatalError.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/toolkit/InputField.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"

namespace barricade {
namespace {

// Return stands twice, so it comes in 2 of 7 presses.
constexpr std::array Keys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::Return, Key::Escape};
constexpr std::array Words{"monkey", "123456", " ", "猴子", "<color=red>{0}", "'\"\\%"};
constexpr std::array Absences{1.0, 30.0, 600.0, 4 * 3600.0, 30 * 3600.0};

class Monkey {
 public:
  void Act() {
    const int roll = dice_.Range(0, 100);
    // TypeText throws without an active field, so these rolls then go to AnyButton as well. In
    // that case 50 of 100 rolls tap a button, 13 a pixel, 4 drag, 10 press a key, 22 wait and 1
    // leaves.
    if (InputField::Active() && roll < 40) return hands::TypeText(Pick(Words));
    if (roll < 50) return hands::Tap(AnyButton());
    if (roll < 63) return hands::Tap(AnyPixel());
    if (roll < 67) return DragAnywhere();
    if (roll < 77) return PressAnyKey();
    if (roll < 99) return hands::Wait(dice_.Range(0.05f, 2.0f));
    hands::LeaveFor(Pick(Absences));
  }

 private:
  template <class List>
  typename List::value_type Pick(const List& list) {
    return list[dice_.Range(0, static_cast<int>(list.size()))];
  }

  Vec2 AnyPixel() { return Vec2{dice_.Range(0, Screen::Width()), dice_.Range(0, Screen::Height())} + 0.5f; }

  Vec2 AnyButton() {
    const std::vector<hands::ReachableButton> buttons = hands::ReachableButtons();
    if (buttons.empty()) return AnyPixel();
    const hands::ReachableButton button = Pick(buttons);
    Log::Info("[Monkey] {}", button.name);
    return button.pixel;
  }

  void PressAnyKey() {
    const Key key = Pick(Keys);
    Log::Info("[Monkey] {}", EnumName(key));
    hands::PressKey(key);
  }

  void DragAnywhere() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // and the same seed must give the same drag.
    const Vec2 from = AnyPixel();
    hands::Drag(from, AnyPixel());
  }

  // One draw from the game's source seeds it; later draws by the game do not shift the monkey's.
  RandomSource dice_{Random::Source().Next()};
};

void RequireNoDebt() {
  if (!Services::IsLoaded()) return;
  const CommonService& wallet = Services::Common();
  for (const ItemType type : EnumValues<ItemType>()) {
    if (type == ItemType::Coin ? wallet.Coin < 0 : wallet.GetItemAmount(type) < 0) {
      throw CommandError(fmt::format("the balance of {} is negative", EnumName(type)));
    }
  }
}

}  // namespace

void RunMonkeyWithoutQuitting(double seconds) {
  Monkey monkey;
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !Engine::Current().QuitRequested();) {
    monkey.Act();
    if (const Ref<QuitSheet> question = World::Current().FindFirst<QuitSheet>()) question->Stay();
    RequireNoDebt();
  }
}

int RunMonkey(Driver& driver, int actions) {
  Monkey monkey;
  int restarts = 0;
  for (int action = 0; action < actions; ++action) {
    monkey.Act();
    // A signal also requests a quit, so without this break the loop would restart the game that
    // the signal is to end.
    if (FatalError() || QuitSignalled()) break;
    RequireNoDebt();
    if (Engine::Current().QuitRequested()) {
      driver.Restart();
      ++restarts;
    }
  }
  return restarts;
}

}  // namespace barricade
