// Moves every label to its font's new page of glyphs once the old one is full, so that the old one can be freed.
#pragma once

#include <set>

#include "core/util/Singleton.h"

namespace engine {
class Font;
}

namespace barricade {

// The first one stays in charge: a later one destroys its own object.
class UIFontDirty : public Singleton<UIFontDirty> {
 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  // Only compared, since a font may be gone by the time it is looked at.
  std::set<const Font*> m_FontUpdateList;
};

}  // namespace barricade
