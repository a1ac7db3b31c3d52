// How far the tutorial has come, and the count and tips of rebirths.
#pragma once

#include <set>
#include <string>

#include "model/Types.h"
#include "model/services/IService.h"

namespace barricade {

class PlotService : public IService {
 public:
  static constexpr int CrossTipCount = 6;

  void Load() override;
  void Start() override;
  void Save() const override;

  void SetGuide(GuideType type) { CurrentGuide = type; }
  // Moves on, and returns the new guide.
  GuideType NextGuide();

  // Counts a rebirth, and returns the new count.
  int AddCross() { return ++_crossCount; }
  // The text of a tip that has not been shown yet, while there are any.
  std::string RandomCrossTip();

  GuideType CurrentGuide = GuideType::AllHeroFight;

 private:
  int DrawTip();

  int _crossCount = 0;
  // The tips shown.
  std::set<int> _crossTip;
};

}  // namespace barricade
