// The choices of the settings dialog: one side of a two-way switch, and one language.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "core/localization/Localization.h"
#include "engine/scene/Component.h"

namespace barricade {

class SettingModeItem : public Component {
 public:
  using Apply = std::function<void(bool)>;

  static void Describe(Type<SettingModeItem>& type);

  // Without `onClick` it keeps the one that it has.
  void SetItem(bool mode, Apply onClick);
  void OnClick() { _onClick(bloodyMode); }

 private:
  Ref<SceneObject> tick;
  // The value that this side stands for, whichever the switch.
  bool bloodyMode = false;
  Apply _onClick;
};

class LangItem : public Component {
 public:
  static void Describe(Type<LangItem>& type);

  // Saves, switches, and builds the main board anew in this language.
  void OnClick();

 private:
  void OnStart() override;

  Ref<SceneObject> tick;
  LanguageEnum langEnum = LanguageEnum::en;
  bool _isOn = false;
};

}  // namespace barricade
