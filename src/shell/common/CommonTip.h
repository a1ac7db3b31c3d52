// The toast: a short text that fades in over everything, stays and fades out. A new one replaces the last.
#pragma once

#include <string>

#include "core/localization/LocalizedUtil.h"
#include "core/util/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace barricade {

class CommonTip : public Singleton<CommonTip> {
 public:
  static constexpr float Duration = 2.0f;

  static void Describe(Type<CommonTip>& type);
  static void Show(const std::string& text);

 private:
  void Play(const std::string& text);

  Ref<Text> content;
  Ref<CanvasGroup> canvasGroup;
  Sequence _se;
};

// Shows the text of a key: Toast(LString::UnlockTip, level).
template <class... Args>
void Toast(std::string_view key, const Args&... args) {
  CommonTip::Show(LocalizedUtil::T(key, args...));
}

}  // namespace barricade
