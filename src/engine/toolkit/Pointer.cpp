/*
 * Compares the mouse with the last known state and calls the handlers of the widgets concerned. An
 * update refreshes the shared event first, then handles hovering, press, drag, release and wheel
 * in that order, so that a press and a release within one frame still make a click. A press picks
 * the objects that later steps serve, and a drag or the release lets go of them.
 */
#include "engine/toolkit/Pointer.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/WidgetTree.h"

namespace engine {
namespace {

constexpr float DragThreshold = 10;  // pixels

template <class H>
void Send(const Ref<SceneObject>& object, void (H::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  for (const Ref<H>& handler : HandlersOn<H>(*object)) {
    // Checked again for each handler, since an earlier one may have destroyed it.
    if (handler) Guarded([&] { ((*handler).*method)(event); });
  }
}

}  // namespace

Ref<SceneObject> Pointer::Raycast(Vec2 pixel) { return TopmostAt(PlaceAllWidgets(), pixel); }

bool Pointer::IsOverUi() { return static_cast<bool>(Raycast(Input::MousePosition())); }

void Pointer::SendClick(SceneObject& object) { Send(object, &ClickHandler::OnPointerClick, {}); }

void Pointer::ClearSelection() {
  if (const Ref<InputField> field = InputField::Active()) field->EndEditing();
}

void Pointer::Update() {
  // Must be compared before the stored position is overwritten below.
  const bool moved = Input::MousePosition() != event_.position;
  event_.wheel = Input::Wheel();
  const bool turned = event_.wheel != Vec2(0);
  if (!moved && !turned && !Input::MouseDown() && !Input::MouseUp()) return;

  event_.position = Input::MousePosition();
  event_.hit = Raycast(event_.position);
  Hover();
  if (Input::MouseDown()) Press();
  if (moved && draggable_) Drag();
  if (Input::MouseUp()) Release();
  if (turned) Send(NearestWith<WheelHandler>(event_.hit), &WheelHandler::OnWheel, event_);
}

void Pointer::Hover() {
  std::vector<Ref<SceneObject>> now;
  for (Ref<SceneObject> object = event_.hit; object; object = object->Parent()) now.push_back(object);
  // The new chain is stored before any event goes out. Objects in both chains hear nothing, so
  // moving between two buttons of one panel leaves the panel hovered.
  const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);
  for (const Ref<SceneObject>& object : before) {
    if (std::find(now.begin(), now.end(), object) == now.end()) Send(object, &HoverHandler::OnPointerExit, event_);
  }
  for (const Ref<SceneObject>& object : now) {
    if (std::find(before.begin(), before.end(), object) == before.end()) {
      Send(object, &HoverHandler::OnPointerEnter, event_);
    }
  }
}

void Pointer::Press() {
  event_.pressPosition = event_.position;
  // A click handler nearer than a press handler takes this place, so pressing a button does not
  // also press the panel behind it.
  pressed_ = NearestWith<PressHandler, ClickHandler>(event_.hit);
  clickable_ = NearestWith<ClickHandler>(event_.hit);
  draggable_ = NearestWith<DragHandler>(event_.hit);
  if (const Ref<InputField> field = InputField::Active(); field && clickable_ != &field->Object()) field->EndEditing();
  Send(pressed_, &PressHandler::OnPointerDown, event_);
  Send(draggable_, &DragHandler::OnDragPossible, event_);
}

void Pointer::Drag() {
  if (!dragging_) {
    // Measured from the press, not from the last frame: from (100, 100) to (106, 108) is exactly
    // 10 and starts the drag.
    if (glm::distance(event_.position, event_.pressPosition) < DragThreshold) return;
    dragging_ = true;
    // Without a click target, the release at the end of the drag cannot count as a click.
    clickable_ = nullptr;
    // The pressed object gets its release now, unless it is the one being dragged; that one stays
    // pressed until the button goes up.
    if (pressed_ != draggable_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Send(draggable_, &DragHandler::OnBeginDrag, event_);
  }
  Send(draggable_, &DragHandler::OnDrag, event_);
}

void Pointer::Release() {
  // The members are emptied before the handlers run, so they see no press still in progress.
  const Ref<SceneObject> clickable = std::exchange(clickable_, nullptr);
  const Ref<SceneObject> draggable = std::exchange(draggable_, nullptr);
  Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
  // Both sides may be empty, in which case nothing is sent.
  if (clickable == NearestWith<ClickHandler>(event_.hit)) Send(clickable, &ClickHandler::OnPointerClick, event_);
  if (std::exchange(dragging_, false)) Send(draggable, &DragHandler::OnEndDrag, event_);
}

}  // namespace engine
