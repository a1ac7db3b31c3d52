/*
 * Provides two kinds of choice that work differently. A switch side holds no state of the setting:
 * it shows a tick when told the value and reports presses through a callback. A language entry
 * finds out for itself at the start whether it is the current one, and carries out the whole
 * change when pressed.
 */
#include "screens/settings/SettingItems.h"

#include "core/security/PlayerPrefsAES.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "model/services/Services.h"
#include "shell/layers/ModMenu.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {

REGISTER_COMPONENT(SettingModeItem);
REGISTER_COMPONENT(LangItem);

void SettingModeItem::Describe(Type<SettingModeItem>& type) {
  type.Field("tick", &SettingModeItem::tick)
      .Field("bloodyMode", &SettingModeItem::bloodyMode)
      .Method("OnClick", &SettingModeItem::OnClick);
}

void SettingModeItem::SetItem(bool mode, Apply onClick) {
  // An empty callback must not replace the stored one, since OnClick calls it untested and an
  // empty std::function throws. The first SetItem therefore has to bring one.
  if (onClick) _onClick = std::move(onClick);
  tick->SetActive(mode == bloodyMode);
}

void LangItem::Describe(Type<LangItem>& type) {
  type.Field("tick", &LangItem::tick).Field("langEnum", &LangItem::langEnum).Method("OnClick", &LangItem::OnClick);
}

void LangItem::OnStart() {
  _isOn = langEnum == Localization::Language();
  tick->SetActive(_isOn);
}

void LangItem::OnClick() {
  if (_isOn) return;
  Services::SaveWithFrame();
  PlayerPrefsAES::SetString("lang", EnumName(langEnum));
  ModMenu::UseLanguage(langEnum);
  MainBoard::BackToBoard();
  ModMenu::Ins()->Back();
  // The board is shown at the end of the frame, after the two calls above have left the present
  // screens.
  Timer::EndOfFrame(MainBoard::Show);
}

}  // namespace barricade
