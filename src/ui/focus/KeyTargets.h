// The elements that the back, menu and home keys click, and switches that follow whether focus navigation is on.
#pragma once

#include "ui/focus/FocusRoot.h"

namespace barricade {

// Of each of the three kinds, the key goes to the one enabled last.
class FocusCancelItem : public Component {
 public:
  static void Describe(Type<FocusCancelItem>& type);

  virtual void OnBackDown() {}
  virtual void OnBackUp();

  Ref<FocusRoot> Root;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void FindRoot();

 private:
  Routine FindRootLater();
};

class FocusMenuItem : public Component {
 public:
  virtual void OnMenu();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusHomeItem : public Component {
 public:
  virtual void OnHome();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// While any is enabled, the back key does not reach past the active scope.
class FocusShieldCancelItem : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Its object is active only with focus navigation.
class EnableOnFocusable : public Component {
 private:
  void OnEnable() override;
};

// Its object is active only without.
class DisableOnFocusable : public Component {
 private:
  void OnEnable() override;
};

}  // namespace barricade
