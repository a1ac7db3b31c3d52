/*
 * Looks up a named bool on the target's components by reflection and sets the objects' visibility
 * from it. This happens in `OnCreate` alone, so later changes of the answer have no effect.
 * Without a usable answer the objects stay as they were.
 */
#include "shell/widgets/ShowByFunc.h"

#include "engine/reflect/Type.h"

namespace barricade {

void ShowByFunc::Describe(Type<ShowByFunc>& type) {
  type.Field("InvokeTarget", &ShowByFunc::InvokeTarget)
      .Field("FuncName", &ShowByFunc::FuncName)
      .Field("Show", &ShowByFunc::Show)
      .Field("Targets", &ShowByFunc::Targets);
}
REGISTER_COMPONENT(ShowByFunc);

void ShowByFunc::OnCreate() {
  if (!InvokeTarget || FuncName.empty()) return;
  const std::optional<bool> answer = Ask();
  if (!answer) return;
  // Comparing with `Show` also serves the reverse case: an answer of false with `Show` false shows
  // the targets.
  if (Targets.empty()) Object().SetActive(*answer == Show);
  for (const Ref<SceneObject>& target : Targets) target->SetActive(*answer == Show);
}

std::optional<bool> ShowByFunc::Ask() const {
  std::string asked = InvokeTarget->name;
  for (const auto& component : InvokeTarget->Components()) {
    const TypeInfo& type = component->GetType();
    const FieldInfo* question = type.FindField(FuncName);
    if (question && question->get && question->type->id == typeid(bool)) {
      return std::any_cast<bool>(question->get(component.get()));
    }
    // A member with the right name but the wrong form ends the search, even if a later component
    // could answer.
    if (question || type.FindMethod(FuncName)) {
      Log::Error("ShowByFunc: {}.{} should return bool!", type.name, FuncName);
      return std::nullopt;
    }
    if (component.get() != this) asked = type.name;
  }
  Log::Error("ShowByFunc: {}.{} not found!", asked, FuncName);
  return std::nullopt;
}

}  // namespace barricade
