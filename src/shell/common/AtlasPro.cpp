/*
 * Builds a table of named sprites from a markup file and looks them up by name.
 */
#include "shell/common/AtlasPro.h"

#include "engine/assets/Markup.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace barricade {

std::shared_ptr<AtlasPro> AtlasPro::Load(const std::string& path) {
  const std::shared_ptr<Markup> markup = Markup::Load(path);
  if (!markup) return nullptr;
  auto atlas = std::make_shared<AtlasPro>();
  for (const Element& entry : markup->root.children) {
    const std::string& name = entry.Require("name").value;
    if (SpritePtr sprite = Resources::Load<Sprite>(entry.Require("sprite").value)) {
      // A repeated name leaves the first sprite in place.
      atlas->dict.try_emplace(name, std::move(sprite));
    } else {
      Log::Error("null sprite for {}", name);
    }
  }
  return atlas;
}

SpritePtr AtlasPro::GetSprite(std::string_view spriteName) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto found = dict.find(spriteName);
  return found == dict.end() ? nullptr : found->second;
}

}  // namespace barricade
