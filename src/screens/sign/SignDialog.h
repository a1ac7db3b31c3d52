// The sign-in week: one reward a day, doubled or given again for a video.
#pragma once

#include <vector>

#include "model/economy/SignService.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class SignItem;

class SignDialog : public UIBehaviour {
 public:
  static void Describe(Type<SignDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;

  void OnSignClick() { SignIn(false); }
  void OnDoubleClick();

 private:
  void SignIn(bool byAd);
  void ShowDays(bool canSign);
  void SetBtnAndTip(bool doubleReceive, bool canSign);

  Ref<SignItem> itemTemplate;
  Ref<SignItem> day7;
  Ref<SceneObject> itemParent;
  Ref<SceneObject> signObj;
  Ref<SceneObject> doubleObj;
  Ref<SceneObject> againObj;
  Ref<SceneObject> tipObj;
  std::vector<SignData> days_;
  std::vector<Ref<SignItem>> cells_;
  Ref<SignItem> _todayItem;
};

}  // namespace barricade
