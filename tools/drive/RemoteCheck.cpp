#include "drive/RemoteCheck.h"

#include <algorithm>
#include <deque>

#include "core/util/Timer.h"
#include "drive/Hands.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScrollView.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

constexpr double RefillSeconds = 0.07;
constexpr double ScrollSeconds = 0.2;
constexpr double ClosingSeconds = 0.6;
constexpr float Tolerance = 8;  // in units of the layout
constexpr FocusDirType Arrows[] = {FocusDirType::Left, FocusDirType::Right, FocusDirType::Up, FocusDirType::Down};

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
    scrolled = list->Offset();
  }

  bool operator==(const Place& other) const {
    return item == other.item && list == other.list && glm::distance(point, other.point) < Tolerance;
  }

  // Scrolls its list back to where it was.
  Ref<FocusItem> Revisit() const {
    if (!list) return item;
    list->SetOffset(scrolled);
    hands::Wait(RefillSeconds);
    for (const Ref<FocusItem>& candidate : list->Object().GetAllInChildren<FocusItem>()) {
      if (Place(candidate->Object()) == *this) return candidate;
    }
    return nullptr;
  }

  std::string name;
  Ref<ScrollView> list;
  Ref<FocusItem> item;
  Vec2 point{0, 0};
  Vec2 scrolled{0, 0};
};

std::vector<std::string> ButtonNames() {
  std::vector<std::string> names;
  for (const hands::ReachableButton& button : hands::ReachableButtons()) names.push_back(button.name);
  return names;
}

class RemoteCheck {
 public:
  std::vector<std::string> Run() {
    if (!CheckFocus("at first") || IsParked()) return faults_;
    NoteButtons();
    Walk();
    FindTraps();
    if (Timer::IsPlotShow()) return faults_;
    FindUnreached();
    FindUnscrolled();
    GoBack();
    return faults_;
  }

 private:
  struct Stop {
    Place place;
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

  bool WasAt(const Place& place) const {
    return std::ranges::any_of(stops_, [&](const Stop& stop) { return stop.place == place; });
  }

  void Walk() {
    for (std::deque<Place> due{Place(focus_.CurrentFocusItem->Object())}; !due.empty(); due.pop_front()) {
      const Ref<FocusItem> item = WasAt(due.front()) ? nullptr : due.front().Revisit();
      if (!item || !item->Object().IsActive()) continue;
      stops_.push_back({due.front(), WaysFrom(item)});
      due.insert(due.end(), stops_.back().ways.begin(), stops_.back().ways.end());
    }
  }

  std::vector<Place> WaysFrom(const Ref<FocusItem>& item) {
    focus_.Focus(item);
    if (item->Object().GetInParent<ScrollView>()) hands::Wait(ScrollSeconds);
    NoteListEnd(item->Object().GetInParent<ScrollView>());
    CheckFocus("after an arrow");
    std::vector<Place> ways;
    for (const FocusDirType arrow : Arrows) ways.emplace_back(item->Get(arrow, focus_.CurrentFocusItems())->Object());
    return ways;
  }

  // A button that takes no focus is as good as reached if another does the same.
  void FindUnreached() {
    for (const Button& button : buttons_) {
      const auto standsIn = [&](const Button& other) { return other.handler == button.handler && WasAt(other.place); };
      if (button.takesFocus ? WasAt(button.place) : std::ranges::any_of(buttons_, standsIn)) continue;
      faults_.push_back(fmt::format("no arrow leads to {} ({})", button.place.name, button.handler));
    }
  }

  void NoteListEnd(const Ref<ScrollView>& list) {
    if (list && glm::distance(list->Offset(), list->MaxOffset()) < Tolerance) scrolledToEnd_.push_back(list);
  }

  void FindUnscrolled() {
    for (const Ref<ScrollView>& list : focus_.CurrentFocusItem->Root->Object().GetAllInChildren<ScrollView>()) {
      if (glm::length(list->MaxOffset()) > Tolerance && std::ranges::count(scrolledToEnd_, list) == 0)
        faults_.push_back("no arrow scrolls to the end of " + NameOf(list->Object()));
    }
  }

  void FindTraps() {
    std::vector<Place> leadHome{stops_.front().place};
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
  std::vector<Button> buttons_;
  std::vector<Stop> stops_;
  std::vector<Ref<ScrollView>> scrolledToEnd_;
  std::vector<std::string> faults_;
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
