// A hand-picked set of sprites, from any atlases, under names of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace barricade {

//   <AtlasPro> <Sprite name="coin" sprite="Item/i_item_0"/> … </AtlasPro>
class AtlasPro {
 public:
  // For `Resources::Load<AtlasPro>`. A sprite that is missing is logged and left out; of two names the first holds.
  static std::shared_ptr<AtlasPro> Load(const std::string& path);

  // Null when there is none of that name.
  SpritePtr GetSprite(std::string_view spriteName) const;

 private:
  std::map<std::string, SpritePtr, std::less<>> dict;
};

}  // namespace barricade
