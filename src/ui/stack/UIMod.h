// A UI layer: a view stack that opens its views by resource path, looking in the current language's folder first.
#pragma once

#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "ui/stack/UIStack.h"

namespace barricade {

class UIMod : public UIStack {
 public:
  using Names = std::vector<std::string>;

  static void Describe(Type<UIMod>& type);
  // Empty when there is no such template.
  static Ref<SceneObject> FindTemplate(const std::string& name);

  // All three throw, and change nothing, when a name has no template. ShowArgs.h packs `args`.
  // A spawned view is shown without going on the stack.
  virtual Ref<SceneObject> Spawn(const std::string& name);
  virtual std::shared_ptr<UIGroup> Overlay(const Names& names, const Arguments& args = {});
  virtual std::shared_ptr<UIGroup> Cover(const Names& names, bool destroyBefore = false, const Arguments& args = {});

  std::string Current;
};

// A layer that all code reaches through `Ins()`, from its creation until it is destroyed.
template <class T>
using SingleUIMod = Singleton<T, UIMod>;

}  // namespace barricade
