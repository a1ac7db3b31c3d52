// Opens a view on the menu layer, from the template "UI/" + its class's name.
//
//   void HeroDetailDialog::Show(std::shared_ptr<HeroInfo> info) { OpenDialog<HeroDetailDialog>(info); }
//
// Arguments are checked against, and passed to, the view's public and described `OnUIShowArgs`. A view closes its own
// group with `CloseThis()`; `MainBoard::BackToBoard()` closes them all.
#pragma once

#include <utility>

#include "engine/base/TypeName.h"
#include "shell/layers/ModMenu.h"
#include "ui/stack/ShowArgs.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

inline constexpr const char* Backdrop = "UI/AlphaBG";

// Over the templates `behind`, which open and close with it.
template <class View, class... Args>
std::shared_ptr<UIGroup> OpenOver(UIMod::Names behind, Args&&... args) {
  behind.push_back("UI/" + ShortTypeName(typeid(View)));
  if constexpr (sizeof...(Args) == 0) {
    return ModMenu::Ins()->Overlay(behind);
  } else {
    return ModMenu::Ins()->Overlay(behind, ShowArgs(&View::OnUIShowArgs, std::forward<Args>(args)...));
  }
}

// Over the dimmed backdrop.
template <class View, class... Args>
std::shared_ptr<UIGroup> OpenDialog(Args&&... args) {
  return OpenOver<View>({Backdrop}, std::forward<Args>(args)...);
}

// With no backdrop.
template <class View, class... Args>
std::shared_ptr<UIGroup> OpenView(Args&&... args) {
  return OpenOver<View>({}, std::forward<Args>(args)...);
}

}  // namespace barricade
