/*
 * Keeps the tutorial's current step, the number of rebirths and the set of rebirth tips already
 * shown. `Load` refuses values that play cannot reach, and `Start` passes the word on to the views
 * through `ModelPorts`. Tips are drawn at random without repeats until each has been shown, and
 * the set is saved so that this holds across sessions.
 */
#include "model/progress/PlotService.h"

#include "core/localization/LocalizedUtil.h"
#include "model/Ports.h"
#include "model/services/Loading.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr const char* CurrentGuideKey = "CurrentGuide";
constexpr const char* CrossCountKey = "CrossCount";
constexpr const char* CrossTipKey = "CrossTip";

}  // namespace

void PlotService::Load() {
  _crossCount = ReadSavedInt(CrossCountKey, 0, 0, NoLimit);
  ReadSave(CrossTipKey, [this](const JToken& saved) {
    const JArray tips = saved.OptArray();
    // An index outside 0 to 5 fails the load, since it would name a tip that `DrawTip` cannot
    // give.
    for (int i = 0; i < tips.Count(); ++i) _crossTip.insert(SavedInt(tips, std::to_string(i), 0, 0, CrossTipCount - 1));
  });
  // A step of the guide, which only goes on from the first; none is what a view holds before it is given one.
  const auto step = [](GuideType type) { return static_cast<int>(type); };
  CurrentGuide =
      static_cast<GuideType>(ReadSavedInt(CurrentGuideKey, step(GuideType::AllHeroFight), step(GuideType::AllHeroFight),
                                          step(EnumValues<GuideType>().back())));
}

void PlotService::Start() { ModelPorts::Get().SetGuideType(); }

void PlotService::Save() const {
  Utils::SaveInt(CrossCountKey, _crossCount);
  Utils::SaveInt(CurrentGuideKey, static_cast<int>(CurrentGuide));
  Utils::SaveJson(CrossTipKey, JArray::From(_crossTip));
}

GuideType PlotService::NextGuide() {
  // Relies on the steps having consecutive values in the order they are played.
  CurrentGuide = static_cast<GuideType>(static_cast<int>(CurrentGuide) + 1);
  return CurrentGuide;
}

std::string PlotService::RandomCrossTip() { return LocalizedUtil::T(Utils::Numbered("CrossTip_", DrawTip())); }

int PlotService::DrawTip() {
  std::vector<int> unseen;
  for (int tip = 0; tip < CrossTipCount; ++tip) {
    if (!_crossTip.contains(tip)) unseen.push_back(tip);
  }
  // Records the tip as shown and returns it in one step.
  if (!unseen.empty()) return *_crossTip.insert(Random::Pick(unseen)).first;
  // All six have been shown, so the set is emptied and the choice is again among all of them.
  _crossTip.clear();
  return Random::Range(0, CrossTipCount);
}

}  // namespace barricade
