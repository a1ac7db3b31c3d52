#include "drive/State.h"

#include "drive/Hands.h"
#include "engine/scene/World.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "ui/stack/UIStack.h"

namespace barricade {
namespace {

// Bottom first, layer by layer in the order of the scene.
JArray OpenViews() {
  JArray views;
  for (const Ref<UIStack>& layer : World::Current().FindAll<UIStack>()) {
    for (const std::shared_ptr<UIGroup>& group : layer->Groups()) {
      for (const UIItem& item : group->items) {
        if (item.Instance) views.Add(item.Instance->TemplatePath());
      }
    }
  }
  return views;
}

int CountActive(const SceneObject& object, std::string_view tag) {
  if (!object.IsActive()) return 0;
  if (object.tag == tag) return 1;
  int count = 0;
  for (const SceneObject* child : object.Children()) count += CountActive(*child, tag);
  return count;
}

}  // namespace

JObject DescribeState() {
  return {
      {"views", OpenViews()},
      {"buttons", JArray::From(hands::ReachableButtons(), &hands::ReachableButton::name)},
      {"texts", JArray::From(VisibleTexts(), &Text::PlainText)},
      {"zombies", CountZombies()},
  };
}

int CountZombies() {
  int count = 0;
  for (const Ref<SceneObject>& root : World::Current().Roots()) count += CountActive(*root, "Zombie");
  return count;
}

}  // namespace barricade
