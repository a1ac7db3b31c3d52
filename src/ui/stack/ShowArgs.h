// Packs a view's open arguments so that the compiler checks them against its `OnUIShowArgs`.
//
//   type.Method("OnUIShowArgs", &HeroDialog::OnUIShowArgs);  // in Describe
//   ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/HeroDialog"}, ShowArgs(&HeroDialog::OnUIShowArgs, hero, onClose));
#pragma once

#include <stdexcept>
#include <type_traits>

#include "core/Prelude.h"
#include "engine/reflect/Type.h"

namespace barricade {

// Throws when the view has not described the method, which would otherwise never be called.
template <class View, class... Params>
Arguments ShowArgs(void (View::*)(Params...), std::type_identity_t<std::decay_t<Params>>... values) {
  const TypeInfo& type = TypeOf<View>();
  if (!type.FindMethod("OnUIShowArgs")) throw std::logic_error(type.name + " does not describe OnUIShowArgs");
  Arguments args;
  (args.emplace_back(std::move(values)), ...);
  return args;
}

}  // namespace barricade
