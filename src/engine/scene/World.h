// All scene objects of the running engine, and the loading of scenes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A scene on its way in.
class SceneLoad {
 public:
  // While false the scene stays loaded but unused, with its progress at 0.9.
  bool allowActivation = true;

  float Progress() const { return done_ ? 1.0f : (scene_ ? 0.9f : 0.0f); }
  bool IsDone() const { return done_; }

 private:
  friend class World;

  std::string name_;
  Ref<SceneObject> scene_;
  bool done_ = false;
};

class World {
 public:
  static World& Current() { return Global<World>(); }

  World();
  ~World();

  // A scene is the template of that name, whose top objects become roots. At the start of a coming frame every root
  // that is not kept across scenes is destroyed and the new ones take their place. A later call replaces one that
  // has not finished. Throws when there is no such scene.
  std::shared_ptr<SceneLoad> LoadScene(const std::string& name);
  static bool CanLoadScene(const std::string& name);
  Event<> OnSceneLoaded;

  // Kept ones included, templates not.
  std::vector<Ref<SceneObject>> Roots() const;
  // Live objects that are not part of a template.
  int ObjectCount() const;

  // The first active object of that name.
  Ref<SceneObject> Find(std::string_view name) const;

  // Every `T` on an active object. This walks the whole scene: not for every frame.
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : roots_) {
      if (root->IsActive()) root->Collect(found, true, false);
    }
    return found;
  }

  template <class T>
  Ref<T> FindFirst() const {
    const std::vector<Ref<T>> found = FindAll<T>();
    return found.empty() ? Ref<T>() : found.front();
  }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Component;
  friend class Cloner;
  friend class Template;

  struct TimedDestruction {
    Ref<SceneObject> object;
    double due;
  };

  // Inactive until its tree is woken; without a parent it is a dormant root.
  SceneObject& MakeObject(SceneObject* parent);
  void Bury(SceneObject& object);
  void Enlist(Component& component);

  void AdvanceSceneLoad();
  void ActivateScene(SceneLoad& load);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunHook(std::vector<Component*>& list, Component::Listing Component::*listing, void (Component::*hook)());
  void RunDestruction();
  void FreeTheDead();
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyEverything();

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Ref<Component>> starting_;
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<TimedDestruction> timedDestructions_;
  std::vector<std::unique_ptr<Tracked>> graveyard_;
  std::shared_ptr<SceneLoad> sceneLoad_;
  int lastId_ = 0;
};

}  // namespace engine
