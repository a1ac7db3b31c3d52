// The sheets that the desktop host lays over the game where a phone would show a screen of its own.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

// Ends once, accepted or not, and removes itself.
class HostSheet : public Component {
 public:
  static Ref<HostSheet> Open(const std::string& path, std::function<void(bool accepted)> onEnd);

  // What the back key does.
  void Back() { End(false); }
  // What the Return key does while focus navigation is off.
  virtual void Confirm() { End(true); }

 protected:
  void End(bool accepted);

 private:
  std::function<void(bool)> onEnd_;
};

// Stands for a video or an interstitial. It counts as accepted when it has run its time.
class AdSheet : public HostSheet {
 public:
  static void Describe(Type<AdSheet>& type);

  void Skip() { End(false); }
  // An impatient key must not throw the reward away.
  void Confirm() override {}

 private:
  void OnUpdate() override;

  float seconds = 0;
  Ref<Text> countdown;
  Ref<Image> progress;
  float elapsed_ = 0;
};

class PurchaseSheet : public HostSheet {
 public:
  static void Describe(Type<PurchaseSheet>& type);

  void SetOffer(const std::string& name, const std::string& description, const std::string& price);
  void Pay() { End(true); }
  void Cancel() { End(false); }

 private:
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<Text> priceText;
};

class QuitSheet : public HostSheet {
 public:
  static void Describe(Type<QuitSheet>& type);

  void Quit() { End(true); }
  void Stay() { End(false); }
};

}  // namespace barricade
