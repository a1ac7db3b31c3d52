// The account view: licence, login, registration, password reset and the real-name step, one panel at a time.
#pragma once

#include <string>

#include "client/account/TLPassLogin.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class InputField;
class RawImage;
class Text;
}  // namespace engine

namespace barricade {

class TLPassUI : public UIBehaviour {
 public:
  static constexpr const char* ITEM_NAME = "UI/TLPass";

  static void Describe(Type<TLPassUI>& type);
  // `onLogin` may be empty. It is answered exactly once, however the view closes.
  static void Show(const std::string& tarloAppID, LoginCallback onLogin, bool showBindCard);

  void OnUIShowArgs(LoginCallback onLogin, bool showBindCard);
  void OnUIClose() override;

  void ShowUserAgreement() { ShowPanel(goUserAgreement); }
  void ShowLogin() { ShowPanel(goLogin); }
  void ShowRegister();
  void ShowFindPassword();
  void ShowBindCard() { ShowPanel(goBindCard); }

  void DoAgreeUserAgreement();
  void DoDisagreeUserAgreement();
  void DoUserAgreement();
  void DoLogin();
  void DoRegister();
  void DoQuickLogin();
  void DoFindPassword();
  void DoBindCard();
  void DoClose();

 private:
  void SetData();
  void ShowPanel(const Ref<SceneObject>& panel);
  LoginCallback ReqCallback();
  void Answer(const std::optional<JObject>& data);

  Ref<SceneObject> goUserAgreement;
  Ref<SceneObject> goLogin;
  Ref<SceneObject> goRegister;
  Ref<SceneObject> goFindPassword;
  Ref<SceneObject> goBindCard;
  Ref<SceneObject> goFindPasswordButton;
  Ref<SceneObject> goArgeementTip;
  Ref<InputField> inpLoginUserName;
  Ref<InputField> inpLoginPassword;
  Ref<InputField> inpRegisterUserName;
  Ref<InputField> inpRegisterPassword;
  Ref<InputField> inpRegisterCheck;
  Ref<InputField> inpCardName;
  Ref<InputField> inpCardID;
  Ref<RawImage> imgQRCode;
  Ref<Text> txtTip;

  LoginCallback OnLogin;
  std::optional<JObject> loginData;
  bool isShowBindCard = false;
};

}  // namespace barricade
