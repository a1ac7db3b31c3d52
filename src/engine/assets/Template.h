// A stored tree of scene objects (a view, a figure, an effect, a scene) that is cloned into the world.
//
//   <Object name="Crate" tag="Barrier" layer="UI" active="false" position="0 1 0" rotation="0 90 0" scale="2">
//     <Health max="5" bar="#Bar/Fill" enabled="false"/>
//     <Object name="Bar"> … </Object>
//   </Object>
//
// Every element but <Object> is a component, and its attributes are the fields that its class describes. The root is
// named after its file unless it says otherwise; children take their parent's layer. A scene is a <Scene> of objects.
// assets/Markup.h tells how templates use each other, and reflect/Value.h how values are written.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

class Template {
 public:
  // An unknown component, field, handler, reference or asset is a `ContentError` that names file and line.
  static std::shared_ptr<Template> Load(const std::string& path);
  // Builds the template at that path as a live tree under `parent`, as a clone of it would be, without keeping the
  // template: for big content that is shown one at a time, and is gone once its tree is destroyed. Throws for a
  // missing one too.
  static Ref<SceneObject> Instantiate(const std::string& path, Ref<SceneObject> parent);

  // Stays for the life of the engine.
  Ref<SceneObject> root;
};

// The root of the template at that path. Throws when there is none.
Ref<SceneObject> RequireTemplate(const std::string& path);

}  // namespace engine
