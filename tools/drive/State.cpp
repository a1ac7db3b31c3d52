/*
 * Builds a JSON snapshot of the running game: open views, pressable buttons, readable texts,
 * zombies and, once the services are loaded, the player's progress. Nearly all of it is read
 * afresh on each request. The defeats are the exception: WatchDefeats has to be called beforehand,
 * as it tallies them at each commit in a shared Defeats that AddProgress reads.
 */
#include "drive/State.h"

#include "battle/flow/GameManager.h"
#include "drive/Hands.h"
#include "engine/base/Engine.h"
#include "engine/scene/World.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "shell/guide/ModPlot.h"
#include "ui/stack/UIStack.h"

namespace barricade {
namespace {

// Here isLost holds what the previous commit saw, so a defeat that stays on for many commits is
// counted once.
struct Defeats : Tracked {
  int count = 0;
  bool isLost = false;
};

// Bottom first, layer by layer in the order of the scene.
JArray OpenViews() {
  JArray views;
  for (const Ref<UIStack>& layer : World::Current().FindAll<UIStack>()) {
    for (const std::shared_ptr<UIGroup>& group : layer->Groups()) {
      for (const UIItem& item : group->items) {
        if (item.Instance) views.Add(item.Instance->TemplatePath());
      }
    }
  }
  return views;
}

// An inactive object hides its whole subtree. A match ends the descent, so a tagged object inside
// another tagged one adds nothing: two tagged siblings, one with a tagged child, give 2.
int CountActive(const SceneObject& object, std::string_view tag) {
  if (!object.IsActive()) return 0;
  if (object.tag == tag) return 1;
  int count = 0;
  for (const SceneObject* child : object.Children()) count += CountActive(*child, tag);
  return count;
}

// Coins are left out because AddProgress reports them under their own key.
JObject Items() {
  JObject items;
  for (const ItemType type : EnumValues<ItemType>()) {
    if (type != ItemType::Coin) items.Add(EnumName(type), Services::Common().GetItemAmount(type));
  }
  return items;
}

// The guide layer also knows of the guides that are never saved.
GuideType CurrentGuide() { return ModPlot::Ins() ? ModPlot::Ins()->CurrentType() : Services::Plot().CurrentGuide; }

void AddProgress(const JObject& state) {
  const CommonService& common = Services::Common();
  state.Add("guide", EnumName(CurrentGuide()));
  state.Add("level", common.ChallengeLevel());
  state.Add("maxLevel", common.MaxLevel());
  state.Add("coins", ToString(common.Coin));
  state.Add("items", Items());
  state.Add("heroes", Services::Package().NowHeroCount());
  state.Add("defeats", Global<Defeats>().count);
  state.Add("seconds", Time::RealNow());
}

}  // namespace

void WatchDefeats() {
  Defeats& defeats = Global<Defeats>();
  Engine::Current().On(Phase::Commit).Subscribe(defeats, [&defeats] {
    const Ref<GameManager> battle = GameManager::Ins();
    const bool isLost = battle && battle->GameState == GameState::Lose && battle->GameMode == GameMode::Level;
    // The exchange stores the new value whatever the outcome, and only a change to lost counts.
    // Commits that see false, true, true, false, true add 2.
    if (isLost != std::exchange(defeats.isLost, isLost) && isLost) ++defeats.count;
  });
}

JObject DescribeState() {
  JObject state{
      {"views", OpenViews()},
      {"buttons", JArray::From(hands::ReachableButtons(), &hands::ReachableButton::name)},
      {"texts", JArray::From(VisibleTexts(), &Text::PlainText)},
      {"zombies", CountZombies()},
  };
  // Until the services are loaded the answer simply lacks the progress keys.
  if (Services::IsLoaded()) AddProgress(state);
  return state;
}

int CountZombies() {
  int count = 0;
  for (const Ref<SceneObject>& root : World::Current().Roots()) count += CountActive(*root, "Zombie");
  return count;
}

}  // namespace barricade
