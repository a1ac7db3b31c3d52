// Components that fit a view to the language when it is created. A view that is open keeps the old language.
#pragma once

#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace barricade {

// Gives the label on its object the text of a key: <TextHelper Key="UI_COMMONDIALOG"/>.
class TextHelper : public Component {
 public:
  static void Describe(Type<TextHelper>& type);

  // For tools: the first puts the text that the label was laid out with into an empty label; the second empties it.
  void DebugRecover();
  void DebugClean();

  std::string Key;
  std::string OriginStringValue;

 private:
  void OnCreate() override;
};

// Shows (or hides) its targets, or else its own object, in the listed languages, and does the opposite in the others.
class ShowByLang : public Component {
 public:
  static void Describe(Type<ShowByLang>& type);

  std::vector<LanguageEnum> langs;
  bool show = false;
  std::vector<Ref<SceneObject>> Targets;

 private:
  void OnCreate() override;
};

// Gives an image the language's own version of a sprite, if it has one.
class ImageSpriteReassign : public Component {
 public:
  static void Describe(Type<ImageSpriteReassign>& type);

  void ReAssign();

  // Without an atlas, `spriteName` is a resource path.
  std::string atlasPath;
  std::string spriteName;
  bool autoResize = false;
  // The one on this object, unless it is set.
  Ref<Image> image;

 private:
  void OnCreate() override { ReAssign(); }
};

}  // namespace barricade
