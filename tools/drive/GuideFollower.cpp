/*
 * Finds the button that the guide wants pressed and presses it. FindRequest reads the guide's
 * state afresh for each call: GuideAsks only tests for a request, AwaitGuide polls for one that
 * lasts, and FollowGuide answers it. Before a tap or a confirm, the answer checks that the press
 * would go to that button, and throws otherwise.
 */
#include "drive/GuideFollower.h"

#include <algorithm>
#include <optional>

#include "core/util/Timer.h"
#include "drive/CommandError.h"
#include "drive/Hands.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Pointer.h"
#include "shell/guide/FollowButton.h"
#include "shell/guide/ModPlot.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/KeyTargets.h"

namespace barricade {
namespace {

constexpr double Glance = 0.2;
// Longer than a view's opening motion, and than the remote's guard against double presses.
constexpr double Settling = 0.4;

// Matched against the names that ReachableButtons gives, so a renamed handler must be changed here
// too.
constexpr std::string_view OwnButtons[] = {"NextGuideByClick.OnClick", "ClickShoot.OnSightClick",
                                           "ChooseMode.OnOkClick", "CrossPlot.OnBackClick",
                                           "UnlockFunctionDialog.OnCloseClick"};

struct Request {
  Ref<Control> button;
  Vec2 pixel;
  // What has the remote's focus meanwhile; empty when the back key does it.
  Ref<SceneObject> focus;
};

std::optional<Request> PointedButton() {
  for (const Ref<FollowButton>& pointer : ModPlot::Ins()->Object().GetAllInChildren<FollowButton>()) {
    if (!pointer->Shown()) continue;
    const Ref<SceneObject> target = pointer->Object().FindDescendant("Target");
    // The target gives both the pixel and the focus; the button is what a tap there must hit.
    return Request{pointer->Shown(), target->Get<AnchoredRect>()->ScreenRect().Center(), target};
  }
  return std::nullopt;
}

// The new hero's card lies between two steps of the draw guide.
bool ShowsRecruit() { return ModPlot::Ins()->InGuide(DrawGuideStep::CloseResearch) && !Timer::IsPlotShow(); }

std::optional<Request> FindRequest() {
  if (!ModPlot::Ins() || (!Timer::IsPlotShow() && !Timer::IsDialogShow())) return std::nullopt;
  for (const auto& [name, control, pixel] : hands::ReachableButtons()) {
    if (std::ranges::count(OwnButtons, name) > 0) return Request{control, pixel, control->Object()};
    // ShowsRecruit needs the plot to be hidden, so it can hold only while a dialog shows. The
    // empty focus asks for the back key.
    if (ShowsRecruit() && control->Object().Get<FocusCancelItem>()) return Request{control, pixel, nullptr};
  }
  return PointedButton();
}

void AnswerByPointer(const Request& request) {
  const Ref<SceneObject> hit = Pointer::Raycast(request.pixel);
  // The ray may hit a child of the button, which counts as the button.
  if (!hit || !hit->IsInside(request.button->Object())) throw CommandError("the guide points at a covered button");
  hands::Tap(request.pixel);
}

void AnswerByKeys(const Request& request) {
  if (!request.focus) return hands::PressKey(Key::Escape);
  const Ref<FocusItem> focused = FocusManager::Ins()->CurrentFocusItem;
  // Return goes to whatever has the focus, so a mismatch must stop here.
  if (!focused || request.focus != &focused->Object()) throw CommandError("the focus is not where the guide points");
  hands::PressKey(Key::Return);
}

}  // namespace

bool GuideAsks() { return FindRequest().has_value(); }

bool FollowGuide() {
  const std::optional<Request> request = FindRequest();
  if (!request) return false;
  FocusManager::Ins()->Enable() ? AnswerByKeys(*request) : AnswerByPointer(*request);
  return true;
}

bool AwaitGuide(double seconds) {
  // Only the glances count towards the limit: 10 seconds are about 50 looks, and each request that
  // vanishes while settling adds 0.4 seconds. Zero seconds returns false without a look.
  for (double waited = 0; waited < seconds; waited += Glance) {
    if (GuideAsks()) {
      hands::Wait(Settling);
      if (GuideAsks()) return true;
    }
    hands::Wait(Glance);
  }
  return false;
}

}  // namespace barricade
