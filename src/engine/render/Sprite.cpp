/*
 * Finds sprites by path, first as a named part of an atlas and otherwise as a whole picture. An
 * atlas is parsed in one go into sprites that share one texture, and is then searched by name.
 * Rectangles are turned on reading from the file's rows to the texture's, which count from the
 * bottom.
 */
#include "engine/render/Sprite.h"

#include <pugixml.hpp>

#include "engine/reflect/Value.h"

namespace engine {
namespace {

// The file counts rows from the top.
Sprite ReadSprite(pugi::xml_node node, const TexturePtr& texture, const SourcePlace& place) {
  Rect rect = Codec<Rect>::Parse({node.attribute("rect").value(), &place});
  // In a texture 256 high, a sprite at y 10 and 20 high ends at 30 from the top, so it begins at
  // 226 from the bottom. The right side still uses the file's y.
  rect.min.y = texture->Size().y - rect.Max().y;
  return {node.attribute("name").value(), texture, rect,
          Codec<Vec4>::Parse({node.attribute("border").as_string("0"), &place})};
}

}  // namespace

SpritePtr Sprite::Load(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The last slash parts atlas from sprite: "UI/Icons/star" is sought as "star" in the atlas
  // "UI/Icons". Without such an atlas or sprite, the full path is tried as a picture.
  const auto atlas = slash == std::string::npos ? nullptr : Resources::Load<SpriteAtlas>(path.substr(0, slash));
  if (SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr) return sprite;
  TexturePtr picture = Resources::Load<Texture>(path);
  if (!picture) return nullptr;
  // Whole pictures are boards, maps and posters, which only the UI shows, most of them now and then.
  picture->atUiScale = true;
  picture->releasedWhenUnseen = true;
  return FromTexture(std::move(picture), name);
}

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
  // The border keeps its default of zero, so the whole picture may stretch.
  const Rect whole{{0, 0}, texture->Size()};
  return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), whole});
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
  const std::optional<std::string> file = Resources::Read(path, ".atlas");
  if (!file) return nullptr;
  const SourcePlace place{path + ".atlas", 1};
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(file->data(), file->size()); !parsed) place.Fail(parsed.description());

  const TexturePtr texture = Resources::Require<Texture>(path);
  // An atlas without the attribute counts as not "ui".
  texture->atUiScale = std::string_view(document.child("Atlas").attribute("scale").value()) == "ui";
  auto atlas = std::make_shared<SpriteAtlas>();
  for (pugi::xml_node node : document.child("Atlas").children("Sprite")) {
    // The first sprite of a name wins.
    const auto sprite = std::make_shared<Sprite>(ReadSprite(node, texture, place));
    atlas->sprites_.emplace(sprite->name, sprite);
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without making a string of
  // it.
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace engine
