// Opens views in groups, over the current page or on a new one, and closes them again. It sits on an object with a
// canvas. Hooks run inside the opening or closing call and may themselves open and close views.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/stack/UIGroup.h"
#include "ui/stack/UIPool.h"

namespace barricade {

class UIStack : public UIPool {
 public:
  using Templates = std::vector<Ref<SceneObject>>;

  static void Describe(Type<UIStack>& type);

  // What lies below stays visible; the group that was on top is paused. Both calls throw, and change nothing, when a
  // template is missing.
  std::shared_ptr<UIGroup> Overlay(const Templates& templates, const Arguments& args = {});
  // Hides and pauses the whole top page. `destroyBefore` has no effect.
  std::shared_ptr<UIGroup> Cover(const Templates& templates, bool destroyBefore = false, const Arguments& args = {});

  // `destroy`: closed views are destroyed at the end of the frame rather than parked for reuse.
  void Back(bool destroy = true);
  // Closes everything when the group is not on the stack.
  void BackTo(std::shared_ptr<UIGroup> group, bool destroy = true);
  void BackSpecified(std::shared_ptr<UIGroup> group, bool destroy = true);
  // Moves an open group to the top of the top page, as if it had opened last; its views keep what they hold.
  void Raise(const std::shared_ptr<UIGroup>& group);

  // The open group whose view is or holds the object, or null.
  static std::shared_ptr<UIGroup> GroupOf(const SceneObject& object);
  // Closes that group, wherever it lies. False when there is none, as when it is closed already.
  static bool CloseGroupOf(const SceneObject& object);

  void UpdateCanvasOrder();

  // Null when nothing is open.
  std::shared_ptr<UIGroup> TopGroup() const;
  // Of all pages, bottom first.
  std::vector<std::shared_ptr<UIGroup>> Groups() const;
  bool Contains(const UIGroup& group) const;

  // Removes the topmost occurrence from a stack whose top is its last element.
  template <class T>
  static bool RemoveAnyInStack(std::vector<T>& stack, const T& element) {
    const auto found = std::find(stack.rbegin(), stack.rend(), element);
    if (found == stack.rend()) return false;
    stack.erase(std::next(found).base());
    return true;
  }

  bool CreateGroupObject = true;
  bool CreateCanvasPerObject = true;
  int CanvasSortOffset = 20;
  Ref<Canvas> ThisCanvas;
  // Bottom first.
  std::vector<std::shared_ptr<UIPage>> Pages;

 protected:
  void OnCreate() override;
  // The group's views exist, but it is not yet on a page.
  virtual void OnUIGroupCreated(UIGroup& /*group*/) {}

 private:
  friend class UIGroup;

  std::shared_ptr<UIGroup> BuildGroup(const Templates& templates);
  UIItem SpawnItem(Ref<SceneObject> source, const Ref<SceneObject>& container);
  void Enter(const std::shared_ptr<UIGroup>& group, const Arguments& args);
  void Leave(const std::shared_ptr<UIGroup>& group, bool destroy);
  void PauseTopGroup();
  void CoverTopPage();
  void DropEmptyPages();
  void ResumeTop();
};

}  // namespace barricade
