// Shows or hides objects, once, by the answer of another component.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// The target describes its question as a property that can be read: `type.Property("HasShare", &Settings::HasShare)`.
//   <ShowByFunc InvokeTarget="#Settings" FuncName="HasShare" Show="true" Targets="#Share"/>
class ShowByFunc : public Component {
 public:
  static void Describe(Type<ShowByFunc>& type);

 private:
  void OnCreate() override;
  // Nothing, and a logged error, when the target has no such question.
  std::optional<bool> Ask() const;

  // Any of its components may answer.
  Ref<SceneObject> InvokeTarget;
  std::string FuncName;
  // The answer that shows the targets.
  bool Show = true;
  // Without any, its own object.
  std::vector<Ref<SceneObject>> Targets;
};

}  // namespace barricade
