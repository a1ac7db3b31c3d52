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

constexpr double ScrollSeconds = 0.2;
constexpr double ClosingSeconds = 0.6;
constexpr FocusDirType Arrows[] = {FocusDirType::Left, FocusDirType::Right, FocusDirType::Up, FocusDirType::Down};

std::string NameOf(const SceneObject& object) {
  return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

// A guide's own item lets presses through to the button that it lies on.
bool IsInSight(const FocusItem& item) {
  const Vec2 middle = item.Object().Get<AnchoredRect>()->ScreenRect().Center();
  if (!item.Object().IsActive() || !Rect{{0, 0}, Screen::Size()}.Contains(middle)) return false;
  const Ref<SceneObject> hit = Pointer::Raycast(middle);
  return hit && (hit->IsInside(item.Object()) || (Timer::IsPlotShow() && hit->GetInParent<Control>()));
}

class RemoteCheck {
 public:
  std::vector<std::string> Run() {
    if (IsParked()) return buttons_.empty() ? faults_ : std::vector<std::string>{"the focus is parked beside buttons"};
    if (HasVisibleFocus("at first")) {
      Walk();
      FindUnreached();
      FindTraps();
    }
    if (!Timer::IsPlotShow()) GoBack();
    return faults_;
  }

 private:
  struct Stop {
    Ref<FocusItem> item;
    std::vector<Ref<FocusItem>> ways;
  };

  // As it is while a cover without buttons is shown.
  bool IsParked() const { return focus_.CurrentFocusItem && !focus_.CurrentFocusItem->IsShowEffect; }

  bool HasVisibleFocus(std::string_view when) {
    const Ref<FocusItem> item = focus_.CurrentFocusItem;
    if (!item || !FocusFinger::Ins() || !FocusFinger::Ins()->traContent->Object().IsActive()) {
      faults_.push_back(fmt::format("no focus is shown {}", when));
      return false;
    }
    if (!IsInSight(*item)) faults_.push_back(fmt::format("the focus {} is on the hidden {}", when, NameOf(item->Object())));
    return true;
  }

  bool WasAt(const Ref<FocusItem>& item) const { return std::ranges::count(stops_, item, &Stop::item) > 0; }

  void Walk() {
    for (std::deque<Ref<FocusItem>> due{focus_.CurrentFocusItem}; !due.empty(); due.pop_front()) {
      const Ref<FocusItem> item = due.front();
      if (!item || !item->Object().IsActive() || WasAt(item)) continue;
      StopAt(item);
      due.insert(due.end(), stops_.back().ways.begin(), stops_.back().ways.end());
    }
  }

  void StopAt(const Ref<FocusItem>& item) {
    focus_.Focus(item);
    if (item->Object().GetInParent<ScrollView>()) hands::Wait(ScrollSeconds);
    if (!stops_.empty()) HasVisibleFocus("after an arrow");
    Stop& stop = stops_.emplace_back(Stop{item});
    for (const FocusDirType arrow : Arrows) stop.ways.push_back(item->Get(arrow, focus_.CurrentFocusItems()));
  }

  // A button that takes no focus is as good as reached if another does the same, or if it is a way out.
  void FindUnreached() {
    const auto reached = [&](const hands::ReachableButton& button) {
      return button.control && WasAt(button.control->Object().Get<FocusItem>());
    };
    for (const hands::ReachableButton& button : buttons_) {
      if (!button.control || reached(button) || Timer::IsPlotShow()) continue;
      const SceneObject& object = button.control->Object();
      const auto standsIn = [&](const auto& other) { return other.name == button.name && reached(other); };
      const bool excused = object.Get<FocusCancelItem>() || std::ranges::any_of(buttons_, standsIn);
      if (object.Get<FocusItem>() || !excused)
        faults_.push_back(fmt::format("no arrow leads to {} ({})", NameOf(object), button.name));
    }
  }

  void FindTraps() {
    std::vector<Ref<FocusItem>> leadHome{stops_.front().item};
    const auto leadsHome = [&](const Ref<FocusItem>& item) { return std::ranges::count(leadHome, item) > 0; };
    for (size_t known = 0; known != leadHome.size();) {
      known = leadHome.size();
      for (const Stop& stop : stops_) {
        if (!leadsHome(stop.item) && std::ranges::any_of(stop.ways, leadsHome)) leadHome.push_back(stop.item);
      }
    }
    const auto trap = std::ranges::find_if_not(stops_, leadsHome, &Stop::item);
    if (trap != stops_.end()) faults_.push_back(fmt::format("no arrows lead back from {}", NameOf(trap->item->Object())));
  }

  void GoBack() {
    const Ref<FocusItem> before = focus_.CurrentFocusItem;
    hands::PressKey(Key::Escape);
    hands::Wait(ClosingSeconds);
    if (focus_.CurrentFocusItem == before) return faults_.push_back("the back key does not leave");
    if (!IsParked()) HasVisibleFocus("after the back key");
  }

  FocusManager& focus_ = *FocusManager::Ins();
  std::vector<hands::ReachableButton> buttons_ = hands::ReachableButtons();
  std::vector<Stop> stops_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> FindRemoteFaults() { return RemoteCheck().Run(); }

}  // namespace barricade
