// A function that has just been unlocked, as its dialog presents it.
#pragma once

#include <string>

#include "model/services/Utils.h"

namespace barricade {

struct FunctionInfo {
  SpritePtr Icon;
  std::string FunctionDesc;
  std::string FunctionTitle;
  std::string GuideText;
  // Where, in the world, the button is that the guide points at.
  Vec3 GuidePos{0, 0, 0};
};

}  // namespace barricade
