// Stands in for everything above the model: it credits rewards at once and notes what it was asked.
#pragma once

#include <string>
#include <vector>

#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/heroes/HeroInfo.h"
#include "model/services/Services.h"
#include "model/upgrades/SkillData.h"

namespace barricade {

// A test with a real battle derives from this and overrides the battle's part.
class RecordingPorts : public ModelPorts {
 public:
  Ref<Component> InsertASolider(HeroPtr hero) override {
    Note("Insert {}", hero->Index);
    // Named after the hero's index, so that the Remove and Refresh notes tell which soldier was
    // meant.
    return SceneObject::Create(std::to_string(hero->Index))->Add<Component>();
  }
  void RemoveASolider(Ref<Component> solider, bool checkFail) override {
    Note("Remove {}{}", solider->Object().name, checkFail ? " checked" : "");
    // Last, because the note above reads the name from the object.
    solider->Object().DestroyNow();
  }
  void RefreshSolider(Ref<Component> solider, const HeroData&) override { Note("Refresh {}", solider->Object().name); }
  void ReleaseSkill(Ref<Component>, const ActiveSkillData& skill) override { Note("Release {}", skill.ID); }
  bool IsPlaying() override { return playing; }
  void StartGame(int level) override { Note("StartGame {}", level); }
  void UseSkill(const SkillData& skill) override { Note("UseSkill {}", EnumName(skill.Type)); }
  void UpdateBarrierLevel() override { Note("UpdateBarrierLevel"); }
  // Switched off rather than destroyed, so a test can still look at the object afterwards.
  void Despawn(SceneObject& object) override { object.SetActive(false); }

  Event<>& OnLoadingFinish() override { return loadingFinish_; }
  void ShowTip(const std::string& text) override { Note("Tip {}", text); }
  void ShowWaitTip(float) override { waitTipShown = true; }
  void HideWaitTip() override { waitTipShown = false; }
  void PauseMusic() override { musicPaused = true; }
  void UnPauseMusic() override { musicPaused = false; }
  void SetTaskPoint() override { ++taskPoints; }
  void HideOnlineBox() override { Note("HideOnlineBox"); }
  // Leaves no note, so tests that compare the whole list of calls are not disturbed.
  void SetGuideType() override {}
  Vec3 ButtonPosition(FunctionButton) override { return {}; }

  void AddCoinByTween(const BigInt& coins) override { Services::Common().ChangeCoin(coins); }
  void AddDiamondByTween(int amount) override { Item(ItemType::Diamond, amount).GetThis(); }
  void ShowGetItemDialog(const std::vector<Item>& items) override {
    for (const Item& item : items) item.GetThis();
  }
  // Nothing is queued: the items are credited at once, like those of the first dialog.
  void ShowNextGetItemDialog(const std::vector<Item>& items) override { ShowGetItemDialog(items); }

  // As a dialog closed at once; what it pays is the view's business.
  void ShowOfflineDialog(int64_t seconds, bool fight) override {
    // 90 seconds with a fight are noted as Offline 90 fight, without one as Offline 90.
    Note("Offline {}{}", seconds, fight ? " fight" : "");
    Services::Common().PayTimeAway(0);
  }
  void ShowUnlockFunctionDialog(const FunctionInfo& info) override { Note("Unlock {}", info.FunctionTitle); }
  void ShowGetStarDialog() override { Note("Star"); }
  void ShowSignDialog() override { Note("Sign"); }
  void ShowTaskDialog() override { Note("Task"); }

  // What was noted since the last time.
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

  // The answer of IsPlaying; a test sets it to false to act as if no battle were on.
  bool playing = true;
  bool waitTipShown = false;
  bool musicPaused = false;
  // Counted instead of noted, so a test can tell one call from two without taking the notes.
  int taskPoints = 0;

 protected:
  // Formats a note and appends it, so TakeCalls returns the notes in the order of the calls and
  // leaves the list empty. The format string is checked against its arguments when the code is
  // compiled.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    calls_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  // OnLoadingFinish hands out this very event, so a test can raise what the model has subscribed
  // to.
  Event<> loadingFinish_;
  std::vector<std::string> calls_;
};

}  // namespace barricade
