// The guide layer, and the tutorial's state: a chain of guide types, each a fixed number of steps. A step is the view
// "Plot/<type><step>". Only the type is saved.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "model/GuideSteps.h"
#include "model/Types.h"
#include "ui/stack/UIMod.h"

namespace barricade {

class DarkHole;
class HeroInfo;
class Item;

// A call for a step that is not the current one does nothing, so screens make theirs unconditionally. All waits are
// in real seconds, with input blocked.
class ModPlot : public SingleUIMod<ModPlot> {
 public:
  using Action = std::function<void()>;

  static constexpr int TargetUpgradeCount = 5;
  static constexpr float GuideWait = 0.3f;
  // In place of a step's number: whichever is current.
  static constexpr int AnyStep = -1;

  static void Describe(Type<ModPlot>& type);
  static int GuideStepCount(GuideType type);
  // The squad of the opening battle, which is in nobody's bag.
  static std::vector<std::shared_ptr<HeroInfo>> GetGuideHero();

  // Takes over the saved guide, moved to a point from which it can go on.
  void SetGuideType();
  void CheckGuideOnLoad();

  // Shows the current step, in place of any start that is still waiting.
  void StartGuide(float wait = GuideWait);
  // The same, if it is this one.
  bool CheckGuide(GuideStep step, float wait = GuideWait);
  // Ends the current step if it is this one. Showing the next is up to the caller.
  bool HideGuide(GuideStep step);
  // The same, and shows the next.
  void AdvanceGuide(GuideStep step);
  // For a dialog that closes: if the steps of its guide after the first, up to `last`, needed it, the guide leads
  // there once more.
  void Rewind(GuideStep last);
  bool InGuide(GuideStep step) const;
  bool InGuide(GuideType type) const { return InGuide({type, AnyStep}); }
  bool InGuides(std::initializer_list<GuideType> types) const;
  GuideType CurrentType() const { return _guideType; }
  int CurrentStep() const { return _guideStep; }
  // Does nothing for a type of the tutorial proper.
  void StartLevelReward(GuideType type);

  void ShowBlock();
  void ShowBlock(Action onDone, float duration);
  void HideBlock();

  void DestroyGuideHero();
  // Lets the battle go on if it was stopped for a player who took their time.
  void ReleaseBattle();

  Ref<DarkHole> darkHole;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void RegisterEvent();
  void RemoveEvent();
  void ResetStepOnload();
  void StartOpeningBattle();
  void StartBarrierGuideIfDue(float wait);
  void PassDoneWork(bool beginning);
  void MaxLevelChange();
  void RebirthDone();
  static Item LevelReward(GuideType type);

  void PrepareType();
  void OpenWhenDue();
  void OpenStep();
  void CloseStep();
  void EndType();
  Routine BlockFor(Action onDone, float duration);
  Routine HoldBattleLater();

  std::vector<std::shared_ptr<HeroInfo>> _heroInfos;
  GuideType _guideType = GuideType::None;
  int _guideStep = 1;
  // The next step waits until the screen is free.
  bool _needWaitDialog = false;
  // Runs when the type ends.
  Action _afterAction;
  // Runs when the next step opens.
  Action _beforeAction;
  std::shared_ptr<UIGroup> stepView_;
  std::shared_ptr<UIGroup> block_;
  RoutineHandle blocking_;
  RoutineHandle patience_;
  // The time scale to go back to, while the battle is held.
  std::optional<float> heldScale_;
};

}  // namespace barricade
