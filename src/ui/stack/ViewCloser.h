// Lets a template close the view it is part of, with no code: onClick="ViewCloser.Close".
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

class ViewCloser : public Component {
 public:
  static void Describe(Type<ViewCloser>& type);

  void Close();
};

}  // namespace barricade
