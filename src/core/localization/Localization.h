// The language that the game is played in.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace barricade {

// Saved by name, which is also the name of the language's resource folder.
NAMED_ENUM(LanguageEnum, unkonwn = 0, zh = 1000, zht = 1001, en = 2000, fr = 3000, vi = 4000, jp = 5000, kr = 6000,
           de = 7000, ru = 8000, pt = 9000, es = 10000, it = 20000, nl = 30000);

namespace Localization {

LanguageEnum Language();
// Also sets the culture, and raises OnLanguageChanged even for the same language.
void SetLanguage(LanguageEnum language);
inline void Init(LanguageEnum lang) { SetLanguage(lang); }
// The old language, then the new one.
Event<LanguageEnum, LanguageEnum>& OnLanguageChanged();

// The language that the shipped file language.txt names, or else the system's.
LanguageEnum SystemLang();

// As "zh/"; empty while the language is unknown.
std::string CurrentPath();
std::string ConvertAssetPath(std::string_view path);

}  // namespace Localization
}  // namespace barricade
