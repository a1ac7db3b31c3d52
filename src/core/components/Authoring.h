// Marks and notes meant for tools that edit templates. The running game carries them and does nothing with them.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace barricade {

// The label to show for a field.
struct RenameAttr {
  std::string showName;
  Color color = colors::White;
};

// The resource folder in which a field's value must exist.
struct CheckResourceAttr {
  static constexpr const char* skillPath = "update/skill/";
  static constexpr const char* effectPath = "update/effect/";
  static constexpr const char* hudPath = "update/hud/";
  static constexpr const char* heroPath = "update/hero/";

  std::string path;
};

// The names of the fields to watch.
struct WatchAttr {
  std::vector<std::string> ws;
};

// An enumeration field is edited as a set of flags.
struct EnumFlagAttribute {};

class ShowGizmosIcon : public Component {};
class SphereGizmos : public Component {};
class CubeGizmos : public Component {};
class SampleAnimation : public Component {};

}  // namespace barricade
