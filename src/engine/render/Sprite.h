// Named parts of textures, and the packed atlases that they come in.
#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
  std::string name;  // without its atlas
  TexturePtr texture;
  Rect rect;                // in pixels of the texture, from its bottom left corner
  Vec4 border{0, 0, 0, 0};  // left, bottom, right, top: the pixels that nine-slicing does not stretch

  // For `Resources::Load<Sprite>`: "Atlas/name", or the path of a whole picture.
  static SpritePtr Load(const std::string& path);
  static SpritePtr FromTexture(TexturePtr texture, std::string name = {});

  Vec2 Size() const { return rect.size; }
  Rect Uv() const { return {rect.min / texture->Size(), rect.size / texture->Size()}; }
  bool HasBorder() const { return border != Vec4(0); }
};

// The sprites of one packed texture.
class SpriteAtlas {
 public:
  // For `Resources::Load<SpriteAtlas>`: the files `path`.atlas and `path`.png. An atlas whose root says
  // `scale="ui"` holds only sprites that are drawn at the UI's scale (`Texture::atUiScale`).
  static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

  // Null when the atlas has no sprite of that name.
  SpritePtr GetSprite(std::string_view name) const;
  const std::map<std::string, SpritePtr, std::less<>>& Sprites() const { return sprites_; }

 private:
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace engine
