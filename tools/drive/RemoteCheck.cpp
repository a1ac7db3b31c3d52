#include "drive/RemoteCheck.h"

#include <algorithm>
#include <deque>

#include "core/util/Timer.h"
#include "drive/Hands.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScrollView.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusManager.h"
#include "ui/stack/UIStack.h"

namespace barricade {
namespace {

constexpr double ArrowSeconds = 0.05;
constexpr double ScrollSeconds = 0.2;
// Enough for a view to open or close, and for the next confirm to count.
constexpr double ConfirmSeconds = 0.6;
constexpr double ClosingSeconds = 0.6;
constexpr int MostPresses = 600;
constexpr float Tolerance = 8;  // in units of the layout
constexpr std::array Arrows{Key::Left, Key::Right, Key::Up, Key::Down};
// They end the game, and the gallery with it.
constexpr std::array Farewells{"QuitSheet.Quit", "TLPassUI.DoDisagreeUserAgreement", "FailureNotice.Close"};

std::string NameOf(const SceneObject& object) {
  return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

bool IsParked() {
  const Ref<FocusItem> item = FocusManager::Ins()->CurrentFocusItem;
  return item && !item->IsShowEffect;
}

// A guide's item lets presses through to the button that it lies on, and a list's item may let them through to its row.
bool IsInSight(const SceneObject& item) {
  const Vec2 middle = item.Get<AnchoredRect>()->ScreenRect().Center();
  const Ref<SceneObject> hit = Rect{{0, 0}, Screen::Size()}.Contains(middle) ? Pointer::Raycast(middle) : nullptr;
  if (!hit || !item.IsActive()) return false;
  if (hit->IsInside(item)) return true;
  const Ref<ScrollView> list = item.GetInParent<ScrollView>();
  return list ? hit->GetInParent<ScrollView>() == list : !item.Get<Control>() && Timer::IsPlotShow();
}

// Where the focus can be. Lists reuse their cells, so in a list it is a point of the content and not an object.
struct Place {
  explicit Place(const SceneObject& object) : name(NameOf(object)), list(object.GetInParent<ScrollView>()) {
    if (!list) {
      item = object.Get<FocusItem>();
      return;
    }
    point = list->content->Object().InverseTransformPoint(object.Get<AnchoredRect>()->WorldCenter());
  }

  bool operator==(const Place& other) const {
    return item == other.item && list == other.list && glm::distance(point, other.point) < Tolerance;
  }

  std::string name;
  Ref<ScrollView> list;
  Ref<FocusItem> item;
  Vec2 point{0, 0};
};

// Bottom first.
std::vector<std::string> OpenViews() {
  std::vector<std::string> views;
  for (const Ref<UIStack>& layer : World::Current().FindAll<UIStack>()) {
    for (const std::shared_ptr<UIGroup>& group : layer->Groups()) {
      for (const UIItem& item : group->items) {
        if (item.Instance) views.push_back(item.Instance->TemplatePath());
      }
    }
  }
  return views;
}

std::vector<std::string> ButtonNames() {
  std::vector<std::string> names;
  for (const hands::ReachableButton& button : hands::ReachableButtons()) names.push_back(button.name);
  return names;
}

// Only the keys of a remote move the focus here, and only what they reach is pressed.
class RemoteCheck {
 public:
  std::vector<std::string> Run() {
    if (!CheckFocus("at first") || IsParked()) return faults_;
    NoteButtons();
    Walk();
    // What else there is to find needs the whole walk.
    if (!OnTheView()) return faults_;
    FindTraps();
    if (Timer::IsPlotShow()) return faults_;
    FindUnreached();
    FindUnscrolled();
    // A screen still on its way somewhere, such as one that closes by itself, is not pressed.
    hands::Wait(ConfirmSeconds);
    if (!OnTheView() || ButtonNames() != names_) return faults_;
    if (PressEach()) GoBack();
    return faults_;
  }

 private:
  struct Stop {
    Place place;
    // Where each arrow led, in the order of `Arrows`, as far as tried.
    std::vector<Place> ways;
  };

  struct Button {
    std::string handler;
    Place place;
    bool takesFocus;
  };

  bool CheckFocus(std::string_view when) {
    const std::optional<std::string> fault = FindFocusFault();
    if (fault) faults_.push_back(fmt::format("{} {}", when, *fault));
    return !fault;
  }

  // A way out need take no focus: the back key presses it.
  void NoteButtons() {
    for (const hands::ReachableButton& button : hands::ReachableButtons()) {
      const SceneObject& object = button.control->Object();
      const bool takesFocus = static_cast<bool>(object.Get<FocusItem>());
      if (takesFocus || !object.Get<FocusCancelItem>()) buttons_.push_back({button.name, Place(object), takesFocus});
    }
  }

  std::optional<Place> Here() const {
    const Ref<FocusItem> item = focus_.CurrentFocusItem;
    return item ? std::optional(Place(item->Object())) : std::nullopt;
  }

  std::optional<size_t> StopAt(const Place& place) const {
    const auto found = std::ranges::find(stops_, place, &Stop::place);
    return found != stops_.end() ? std::optional(found - stops_.begin()) : std::nullopt;
  }

  bool WasAt(const Place& place) const { return StopAt(place).has_value(); }

  // As a remote sends it, and long enough for a list to scroll to the new focus.
  void Press(Key key) {
    ++presses_;
    hands::PressKey(key);
    const Ref<FocusItem> item = focus_.CurrentFocusItem;
    hands::Wait(item && item->Object().GetInParent<ScrollView>() ? ScrollSeconds : ArrowSeconds);
  }

  // A view that opens by itself meanwhile, such as a reward, is left by the back key. False when the view that is
  // looked at has gone.
  bool OnTheView() {
    for (int press = 0; press < 3 && OpenViews() != views_; ++press) {
      const std::vector<std::string> now = OpenViews();
      if (now.size() <= views_.size() || !std::equal(views_.begin(), views_.end(), now.begin())) break;
      hands::PressKey(Key::Escape);
      hands::Wait(ClosingSeconds);
    }
    return OpenViews() == views_;
  }

  // Tries every arrow at every place that the arrows reach. The game stands still meanwhile, as the picture does, so
  // that nothing opens or closes by itself; lists and the focus move in real time.
  void Walk() {
    const float scale = Time::Scale();
    Time::SetScale(0);
    WalkStill();
    Time::SetScale(scale);
  }

  void WalkStill() {
    stops_.push_back({*Here(), {}});
    while (presses_ < MostPresses && OnTheView()) {
      const std::optional<Place> here = Here();
      if (!here) return;
      std::optional<size_t> at = StopAt(*here);
      if (!at) {
        stops_.push_back({*here, {}});
        at = stops_.size() - 1;
      }
      if (stops_[*at].ways.size() < Arrows.size()) {
        TryArrow(*at);
        continue;
      }
      const auto untried = [&](const Stop& stop) {
        return stop.ways.size() < Arrows.size() && std::ranges::count(missed_, &stop - stops_.data()) < 2;
      };
      const std::vector<Key> path = PathFrom(*at, untried);
      if (path.empty()) return;
      // The path leads somewhere else when the view has changed under it.
      if (!FollowPath(path)) missed_.push_back(static_cast<ptrdiff_t>(Target(*at, path)));
    }
  }

  void TryArrow(size_t at) {
    Press(Arrows.at(stops_[at].ways.size()));
    if (OpenViews() != views_) return;
    const std::optional<Place> there = Here();
    if (!there) return CheckFocus("after an arrow"), void();
    stops_[at].ways.push_back(*there);
    if (!WasAt(*there)) stops_.push_back({*there, {}});
    NoteListEnd(focus_.CurrentFocusItem->Object().GetInParent<ScrollView>());
    CheckFocus("after an arrow");
  }

  // The arrows from the stop to the nearest one that `wanted` accepts, by the ways known so far.
  std::vector<Key> PathFrom(size_t from, const std::function<bool(const Stop&)>& wanted) const {
    std::vector<std::optional<std::pair<size_t, Key>>> cameFrom(stops_.size());
    std::vector<bool> seen(stops_.size());
    seen[from] = true;
    for (std::deque<size_t> due{from}; !due.empty(); due.pop_front()) {
      const size_t at = due.front();
      if (at != from && wanted(stops_[at])) {
        std::vector<Key> keys;
        for (size_t back = at; cameFrom[back]; back = cameFrom[back]->first)
          keys.insert(keys.begin(), cameFrom[back]->second);
        return keys;
      }
      for (size_t arrow = 0; arrow < stops_[at].ways.size(); ++arrow) {
        const std::optional<size_t> next = StopAt(stops_[at].ways[arrow]);
        if (!next || seen[*next]) continue;
        seen[*next] = true;
        cameFrom[*next] = std::pair(at, Arrows.at(arrow));
        due.push_back(*next);
      }
    }
    return {};
  }

  // Where the path leads by the ways known so far.
  size_t Target(size_t from, const std::vector<Key>& keys) const {
    for (const Key key : keys) {
      const auto arrow = static_cast<size_t>(std::ranges::find(Arrows, key) - Arrows.begin());
      from = StopAt(stops_[from].ways.at(arrow)).value_or(from);
    }
    return from;
  }

  // False when there is no path, or the arrows do not lead where they did before.
  bool FollowPath(const std::vector<Key>& keys) {
    for (const Key key : keys) {
      const std::optional<Place> from = Here();
      const std::optional<size_t> at = from ? StopAt(*from) : std::nullopt;
      if (!at) return false;
      const auto arrow = static_cast<size_t>(std::ranges::find(Arrows, key) - Arrows.begin());
      Press(key);
      if (Here() != stops_[*at].ways.at(arrow)) return false;
    }
    return !keys.empty();
  }

  bool GoTo(const Place& place) {
    const std::optional<Place> here = Here();
    if (here == place) return true;
    const std::optional<size_t> at = here ? StopAt(*here) : std::nullopt;
    return at && FollowPath(PathFrom(*at, [&](const Stop& stop) { return stop.place == place; })) && Here() == place;
  }

  // Presses OK once on each kind of button that is reached, unless it spends, ends the game or is the way out, which
  // the back key tries. False when a press has closed the view.
  bool PressEach() {
    const std::vector<std::string> views = views_;
    std::vector<std::string> pressed;
    for (const Stop& stop : std::vector(stops_)) {
      if (!OnTheView()) return false;
      if (presses_ >= MostPresses || !GoTo(stop.place)) continue;
      const Ref<FocusItem> item = focus_.CurrentFocusItem;
      const std::string handler = HandlerOf(*item);
      if (handler.empty() || item->IsPurchase || item->Object().Get<FocusCancelItem>() ||
          std::ranges::count(Farewells, handler) > 0 || std::ranges::count(pressed, handler) > 0)
        continue;
      pressed.push_back(handler);
      if (!Confirm(item, stop.place.name, views)) return false;
    }
    return true;
  }

  static std::string HandlerOf(const FocusItem& item) {
    for (const hands::ReachableButton& button : hands::ReachableButtons()) {
      if (&button.control->Object() == &item.Object()) return button.name;
    }
    return "";
  }

  // A press may change the view, open another over it, which the back key must leave for the same button, or close it,
  // after which the focus must go on beneath.
  bool Confirm(const Ref<FocusItem>& item, const std::string& name, const std::vector<std::string>& views) {
    ++presses_;
    hands::PressKey(Key::Return);
    hands::Wait(ConfirmSeconds);
    const std::vector<std::string> after = OpenViews();
    // A guide that begins leads the keys itself.
    if (Timer::IsPlotShow()) return false;
    const bool opened = after.size() > views.size() && std::equal(views.begin(), views.end(), after.begin());
    if (!opened) {
      CheckFocus(fmt::format("after OK on {}", name));
      if (after != views) return false;
      CheckHeir(item, name);
      return true;
    }
    const std::string view = after.back();
    CheckFocus(fmt::format("in {}, opened by OK on {},", view, name));
    for (int press = 0; press < 3 && OpenViews() != views; ++press) {
      hands::PressKey(Key::Escape);
      hands::Wait(ClosingSeconds);
    }
    if (OpenViews() != views) {
      faults_.push_back(fmt::format("the back key does not leave {}, opened by OK on {}", view, name));
      return false;
    }
    if (item && item->IsActive() && focus_.CurrentFocusItem != item) {
      const Ref<FocusItem> now = focus_.CurrentFocusItem;
      faults_.push_back(fmt::format("leaving {} gives the focus to {}, not back to {}", view,
                                    now ? NameOf(now->Object()) : "nothing", name));
    }
    CheckFocus(fmt::format("after leaving {}", view));
    CheckHeir(item, name);
    return true;
  }

  // Where a pressed button went, the next OK must not leave or spend unasked.
  void CheckHeir(const Ref<FocusItem>& item, const std::string& name) {
    const Ref<FocusItem> now = focus_.CurrentFocusItem;
    if ((item && item->IsActive()) || !now || (!now->IsPurchase && !now->Object().Get<FocusCancelItem>())) return;
    faults_.push_back(fmt::format("OK on {}, which then goes, leaves the focus on {}", name, NameOf(now->Object())));
  }

  void NoteListEnd(const Ref<ScrollView>& list) {
    if (list && glm::distance(list->Offset(), list->MaxOffset()) < Tolerance) scrolledToEnd_.push_back(list);
  }

  // A button that takes no focus is as good as reached if another does the same.
  void FindUnreached() {
    for (const Button& button : buttons_) {
      const auto standsIn = [&](const Button& other) { return other.handler == button.handler && WasAt(other.place); };
      if (button.takesFocus ? WasAt(button.place) : std::ranges::any_of(buttons_, standsIn)) continue;
      faults_.push_back(fmt::format("no arrow leads to {} ({})", button.place.name, button.handler));
    }
  }

  void FindUnscrolled() {
    for (const Ref<ScrollView>& list : focus_.CurrentFocusItem->Root->Object().GetAllInChildren<ScrollView>()) {
      if (glm::length(list->MaxOffset()) > Tolerance && std::ranges::count(scrolledToEnd_, list) == 0)
        faults_.push_back("no arrow scrolls to the end of " + NameOf(list->Object()));
    }
  }

  void FindTraps() {
    // A place whose arrows could not all be tried, because the way back to it had changed, is given the benefit of the
    // doubt.
    std::vector<Place> leadHome{stops_.front().place};
    for (const Stop& stop : stops_) {
      if (stop.ways.size() < Arrows.size()) leadHome.push_back(stop.place);
    }
    const auto leadsHome = [&](const Place& place) {
      return std::find(leadHome.begin(), leadHome.end(), place) != leadHome.end();
    };
    for (size_t known = 0; known != leadHome.size();) {
      known = leadHome.size();
      for (const Stop& stop : stops_) {
        if (!leadsHome(stop.place) && std::ranges::any_of(stop.ways, leadsHome)) leadHome.push_back(stop.place);
      }
    }
    const auto trap = std::ranges::find_if_not(stops_, leadsHome, &Stop::place);
    if (trap != stops_.end()) faults_.push_back("no arrows lead back from " + trap->place.name);
  }

  void GoBack() {
    const std::vector<std::string> before = ButtonNames();
    hands::PressKey(Key::Escape);
    hands::Wait(ClosingSeconds);
    if (ButtonNames() == before) faults_.emplace_back("the back key does not leave");
    CheckFocus("after the back key");
  }

  FocusManager& focus_ = *FocusManager::Ins();
  const std::vector<std::string> views_ = OpenViews();
  const std::vector<std::string> names_ = ButtonNames();
  std::vector<Button> buttons_;
  std::vector<Stop> stops_;
  std::vector<Ref<ScrollView>> scrolledToEnd_;
  std::vector<std::string> faults_;
  // Places that a path failed to reach.
  std::vector<ptrdiff_t> missed_;
  int presses_ = 0;
};

}  // namespace

std::optional<std::string> FindFocusFault() {
  if (IsParked()) {
    if (ButtonNames().empty()) return std::nullopt;
    return "the focus is parked though there are buttons";
  }
  const Ref<FocusItem> item = FocusManager::Ins()->CurrentFocusItem;
  if (!item || !FocusFinger::Ins() || !FocusFinger::Ins()->traContent->Object().IsActive()) return "no focus is shown";
  if (IsInSight(item->Object())) return std::nullopt;
  return "the focus is on the hidden " + NameOf(item->Object());
}

std::vector<std::string> FindRemoteFaults() { return RemoteCheck().Run(); }

}  // namespace barricade
