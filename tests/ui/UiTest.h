// A screen with a UI camera, one view layer and the focus pointer, and the player's hands.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/toolkit/AnchoredRect.h"
#include "support/EngineTest.h"
#include "ui/focus/FocusManager.h"
#include "ui/stack/UIMod.h"

namespace barricade {

// Tests build their objects under layer and reach them by name. The order of the two fields
// matters: members are initialised as declared, and finding layer searches screen.
class UiTest : public EngineTest {
 protected:
  static void Define(const std::string& path, const std::string& xml) { Resources::Provide(path + ".xml", xml); }

  Ref<SceneObject> Named(std::string_view name) const { return screen->FindDescendant(name); }

  // The name must exist under screen, since the result of the search is used unchecked.
  template <class T>
  Ref<T> The(std::string_view name) const {
    return Named(name)->Get<T>();
  }

  Vec2 PixelOf(std::string_view name) const { return The<AnchoredRect>(name)->ScreenRect().Center(); }

  // The first frame has factor 0, so the press is seen at the start before anything moves; the
  // factor reaches 1, the target, on the fifth of nine frames. Ten more frames let the release
  // take effect.
  void Drag(Vec2 from, Vec2 to) {
    InputFeed::MoveMouse(from);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    for (int frame = 0; frame <= 8; ++frame) {
      InputFeed::MoveMouse(Lerp(from, to, frame / 4.0f));
      Step();
    }
    InputFeed::SetMouseButton(MouseButton::Left, false);
    Step(10);
  }

  // Both ends are the same point, so this is a press held still for nine frames.
  void Tap(std::string_view name) { Drag(PixelOf(name), PixelOf(name)); }

  void Hold(Key key, double seconds) {
    InputFeed::SetKey(key, true);
    RunFor(seconds);
    InputFeed::SetKey(key, false);
    Step(2);
  }

  // Each key, with the pause after it that a second confirm needs.
  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      Hold(key, 0.05);
      RunFor(0.35);
    }
  }

  // Empty if nothing has the focus.
  static std::string Focused() {
    const Ref<FocusItem> item = FocusManager::Ins()->CurrentFocusItem;
    return item ? item->Object().name : "";
  }

  Ref<SceneObject> screen = Build(R"(
    <Object layer="UI">
      <Object name="Camera" position="0 0 -10"><Camera orthographic="true" backgroundColor="#565a70"/></Object>
      <Object name="Root">
        <Canvas camera="#Camera"/>
        <Object name="Layer" anchor="stretch"><Canvas overrideSorting="true" sortingOrder="100"/><UIMod/></Object>
        <Use template="Kit/FocusPointer"/>
      </Object>
    </Object>)");
  Ref<UIMod> layer = The<UIMod>("Layer");
};

}  // namespace barricade
