// What a view stack is made of: pages of groups, each group holding the views of one opening call.
#pragma once

#include <memory>
#include <vector>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Canvas;
}

namespace barricade {

class UIStack;

// One view on the stack.
struct UIItem {
  void SendEnterStack(const Arguments& args) const;
  void SendLeaveStack() const;
  void SendPause(bool cover) const;
  void SendResume(bool fromCover) const;

  Ref<SceneObject> source;
  Ref<SceneObject> Instance;
  Ref<Canvas> InstanceCanvas;
  std::vector<Ref<IUIStackBehaviour>> UiStackBehaviours;
};

// Callers keep it by shared pointer, as the handle for `BackTo` and `BackSpecified`.
class UIGroup : public std::enable_shared_from_this<UIGroup> {
 public:
  // Closes and destroys exactly this group; nothing when it is closed already.
  void BackThis();
  bool IsOpen() const;
  bool Holds(const SceneObject& object) const;

  // Takes every item's view from the pool.
  void Spawn();
  void Despawn(bool destroy);

  void SendEnterStack(const Arguments& args);
  void SendLeaveStack();
  // These two come in pairs, whatever hooks do meanwhile: a notice that would repeat the last is not sent.
  void SendBeenOverlay();
  void SendDeOverlay();
  // Shows and resumes the views of a group that has left a covered page.
  void SendDeCover();

  Ref<UIStack> Stack;
  // Empty when the stack makes none.
  Ref<SceneObject> container;
  std::vector<UIItem> items;

 private:
  bool overlaid_ = false;
};

class UIPage {
 public:
  // Pauses and then hides every view; shows and then resumes them. In pairs, like a group's.
  void SendBeenCover();
  void SendDeCover();
  bool IsCovered() const { return covered_; }

  // Bottom first.
  std::vector<std::shared_ptr<UIGroup>> groups;

 private:
  std::vector<UIItem> Items() const;
  void SetViewsActive(bool active) const;

  bool covered_ = false;
};

}  // namespace barricade
