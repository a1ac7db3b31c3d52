// Counts the upgrades that the upgrade guide asks for, and ends its step after the last.
#pragma once

#include "core/util/Singleton.h"

namespace engine {
class Text;
}

namespace barricade {

class UpgradeCount : public Singleton<UpgradeCount> {
 public:
  static void Describe(Type<UpgradeCount>& type);

  void UpdateAction();

 private:
  void OnStart() override { ShowCount(); }
  void ShowCount();

  Ref<Text> countText;
  int _count = 0;
};

}  // namespace barricade
