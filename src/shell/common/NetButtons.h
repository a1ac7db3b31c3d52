// Buttons for what the platform may or may not offer.
#pragma once

#include <string>
#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/PointerHandlers.h"

namespace barricade {

NAMED_ENUM(NetBtnType, Feedback = 0, CDKey = 1, SNS = 2);

// Shows its object only while the client's configuration supports the feature.
class NetControlBtn : public Component {
 public:
  static void Describe(Type<NetControlBtn>& type);

 private:
  void OnStart() override;
  void Refresh();

  NetBtnType btnType = NetBtnType::Feedback;
};

NAMED_ENUM(SNSType, Facebook = 0, Google = 1);

// Connects an account of a social network when clicked. From then on the image beside it is grey and takes no clicks.
class SNSButton : public Component, public ClickHandler {
 public:
  static void Describe(Type<SNSButton>& type);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnStart() override;
  void ShowConnected(bool connected);
  std::string StateKey() const { return "SNS_" + EnumName(type); }

  SNSType type = SNSType::Facebook;
};

}  // namespace barricade
