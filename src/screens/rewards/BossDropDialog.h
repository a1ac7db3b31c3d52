// Pays the spar that a boss drops, doubled for a video, and closes by itself after a few seconds.
#pragma once

#include <functional>
#include <memory>

#include "engine/text/BigInt.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class BossDropDialog : public UIBehaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<BossDropDialog>& type);
  // `onClose` may be null.
  static void Show(int levelArgs, Action onClose);
  // For a boss level just won: shows it once the screen is free. The tutorial's bosses drop nothing.
  static void Queue(int level);
  static int SparForLevel(int level);

  void OnUIShowArgs(int levelArgs, const Action& onClose);
  void OnUIClose() override;

  void AutoCloseClick();
  void OnDoubleClick();

 private:
  // Shared with a video, which may end after the dialog has closed.
  struct Drop {
    // Pays what is still owed: never more than the drop, or its double, in all.
    void SendReward(bool isDouble);

    BigInt _coin;
    int _LowSparCount = 0;  // NOLINT(bugprone-reserved-identifier): the name the drop is known by
    int sharesPaid = 0;
  };

  Routine CountToClose();

  Ref<Text> coinLabel;
  Ref<Text> equipStoneLabel;
  Ref<Text> closeTimeLabel;
  int autoCloseTime = 5;
  Action _onClose;
  std::shared_ptr<Drop> drop_ = std::make_shared<Drop>();
};

}  // namespace barricade
