// Components that give labels the language's own font.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/text/Font.h"

namespace engine {
class Text;
}

namespace barricade {

class TextFontReassign : public Component {
 public:
  using FontRequest = std::function<std::shared_ptr<Font>(const std::string& path)>;

  static void Describe(Type<TextFontReassign>& type);
  // While set, it is asked for fonts in place of LResources.
  static FontRequest& onFontReq();

  // When there is no such font the label gets the default one.
  void ReAssign();
  void UpdateFont(const Font& font);

  std::string fontPath;
  // The one on this object, unless it is set.
  Ref<Text> text;

 private:
  void OnCreate() override { ReAssign(); }
};

// Has the reassigned labels on and below its object follow their font to a new texture.
class TextFontFix : public Component {
 public:
  void OnTextureRebuilt(const Font& font);

 private:
  void OnCreate() override { Font::OnTextureRebuilt().Subscribe(this, &TextFontFix::OnTextureRebuilt); }
};

}  // namespace barricade
