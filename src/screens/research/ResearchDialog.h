// Four pages on which to spend for the squad: the card shop, the team skills, research and the coin bonuses.
#pragma once

#include "core/Prelude.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}

namespace barricade {

class SimpleList;
class SimpleScroller;
class SkillItem;

class ResearchDialog : public SingleUiBehaviour<ResearchDialog> {
 public:
  static void Describe(Type<ResearchDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnUIClose() override;

  // Each fills its page, which the tab has just shown.
  void SkillTabClick();
  void StudyTabClick();
  void BuffTabClick();

  // New offers: for a video and a charge, or free once a day.
  void RefreshCardClick();
  void OnFreeRefresh();
  // A hero of any role for a video, a few times a day.
  void RandomByAll();

  void RefreshBuffList();
  void RefreshResearchList();

  // While set, offers are drawn without sliding.
  bool ItemDontTween = true;

 private:
  void OnCountDownTime(int64_t seconds);
  void SetRefreshBtn();
  void ShowFreeDraws();
  void DrawByVideo();
  void AddSkillItems(bool isCdItem);

  Ref<SimpleList> drawCardList;
  Ref<SceneObject> randomAllBtn;
  Ref<SceneObject> noCountObj;
  Ref<Text> randomAllCountText;
  Ref<SceneObject> freeRefreshBtn;
  Ref<SceneObject> adRefreshBtn;
  Ref<SceneObject> timeObj;
  Ref<Text> countDownTimeText;
  Ref<SceneObject> skillBlock;
  Ref<SceneObject> skillRedPoint;
  Ref<SceneObject> skillParent;
  Ref<SkillItem> skillTemplate;
  Ref<SimpleList> researchList;
  Ref<SimpleScroller> buffScroller;
  bool _skillInit = false;
};

}  // namespace barricade
