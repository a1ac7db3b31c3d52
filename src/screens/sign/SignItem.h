// One day of the sign-in week, which also pays its rewards.
#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "model/economy/SignService.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class ItemIcon;

class SignItem : public Component {
 public:
  static void Describe(Type<SignItem>& type);

  void SetItem(const SignData& data, bool alreadyGet, bool today);
  void SetTick();
  // The last day of the week also gives a hero.
  void GetReward(bool isDouble) const;

 private:
  Ref<SceneObject> alreadyGetObj;
  Ref<SceneObject> todayBg;
  Ref<Text> dayText;
  std::vector<Ref<ItemIcon>> items;
  std::optional<SignData> _data;
};

}  // namespace barricade
