#include "client/account/TLPassUI.h"

#include "client/Ports.h"
#include "client/account/AccountRules.h"
#include "client/host/Client.h"
#include "core/localization/LocalizedUtil.h"
#include "engine/base/Engine.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Account.h"
#include "ui/stack/ShowArgs.h"
#include "ui/stack/UIMod.h"
#include "ui/widgets/QRGenerator.h"

namespace barricade {
namespace {

const ClientConfig& Config() { return Client::Ins()->Config; }

// The builds for these two stores must not link to the account service's pages.
bool MayLinkToPages() {
  const std::string& typeName = Config().TypeName;
  return typeName.find("base") == std::string::npos && typeName.find("google") == std::string::npos;
}

// Each of the three answers with what to tell the player, or with nothing when the input will do.

std::optional<std::string> LoginFault(const std::string& username, const std::string& password) {
  if (username.empty()) return LocalizedUtil::T(LString::UI_TLPASSUI_DOLOGIN);
  if (password.empty()) return LocalizedUtil::T(LString::UI_TLPASSUI_DOLOGIN_1);
  return std::nullopt;
}

std::optional<std::string> RegisterFault(const std::string& username, const std::string& password,
                                         const std::string& repeated) {
  if (auto fault = LoginFault(username, password)) return fault;
  if (repeated.empty()) return LocalizedUtil::T(LString::UI_TLPASSUI_DOREGISTER);
  if (!AccountRules::IsUsername(username)) return LocalizedUtil::T(LString::UI_TLPASSUI_DOREGISTER_1);
  if (!AccountRules::IsPassword(password)) return LocalizedUtil::T(LString::UI_TLPASSUI_DOREGISTER_2);
  if (password != repeated) return LocalizedUtil::T(LString::UI_TLPASSUI_DOREGISTER_3);
  return std::nullopt;
}

// The real-name step is for Chinese ID cards only, so its texts are not translated.
std::optional<std::string> CardFault(const std::string& name, const std::string& id) {
  if (name.empty()) return "请输入姓名";
  if (!AccountRules::IsCardName(name)) return "您输入的姓名不正确";
  if (id.empty()) return "请输入身份证号";
  if (!AccountRules::IsCardId(id)) return "您输入的身份证号不正确";
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(TLPassUI);

void TLPassUI::Describe(Type<TLPassUI>& type) {
  type.Base<UIBehaviour>()
      .Field("goUserAgreement", &TLPassUI::goUserAgreement)
      .Field("goLogin", &TLPassUI::goLogin)
      .Field("goRegister", &TLPassUI::goRegister)
      .Field("goFindPassword", &TLPassUI::goFindPassword)
      .Field("goBindCard", &TLPassUI::goBindCard)
      .Field("goFindPasswordButton", &TLPassUI::goFindPasswordButton)
      .Field("goArgeementTip", &TLPassUI::goArgeementTip)
      .Field("inpLoginUserName", &TLPassUI::inpLoginUserName)
      .Field("inpLoginPassword", &TLPassUI::inpLoginPassword)
      .Field("inpRegisterUserName", &TLPassUI::inpRegisterUserName)
      .Field("inpRegisterPassword", &TLPassUI::inpRegisterPassword)
      .Field("inpRegisterCheck", &TLPassUI::inpRegisterCheck)
      .Field("inpCardName", &TLPassUI::inpCardName)
      .Field("inpCardID", &TLPassUI::inpCardID)
      .Field("imgQRCode", &TLPassUI::imgQRCode)
      .Field("txtTip", &TLPassUI::txtTip)
      .Method("OnUIShowArgs", &TLPassUI::OnUIShowArgs)
      .Method("ShowUserAgreement", &TLPassUI::ShowUserAgreement)
      .Method("ShowLogin", &TLPassUI::ShowLogin)
      .Method("ShowRegister", &TLPassUI::ShowRegister)
      .Method("ShowFindPassword", &TLPassUI::ShowFindPassword)
      .Method("ShowBindCard", &TLPassUI::ShowBindCard)
      .Method("DoAgreeUserAgreement", &TLPassUI::DoAgreeUserAgreement)
      .Method("DoDisagreeUserAgreement", &TLPassUI::DoDisagreeUserAgreement)
      .Method("DoUserAgreement", &TLPassUI::DoUserAgreement)
      .Method("DoLogin", &TLPassUI::DoLogin)
      .Method("DoRegister", &TLPassUI::DoRegister)
      .Method("DoQuickLogin", &TLPassUI::DoQuickLogin)
      .Method("DoFindPassword", &TLPassUI::DoFindPassword)
      .Method("DoBindCard", &TLPassUI::DoBindCard)
      .Method("DoClose", &TLPassUI::DoClose);
}

void TLPassUI::Show(const std::string& tarloAppID, LoginCallback onLogin, bool showBindCard) {
  TLPassLogin::SetAppID(tarloAppID);
  ClientPorts::Get().MenuLayer()->Overlay({ITEM_NAME},
                                          ShowArgs(&TLPassUI::OnUIShowArgs, std::move(onLogin), showBindCard));
}

void TLPassUI::OnUIShowArgs(LoginCallback onLogin, bool showBindCard) {
  loginData.reset();
  OnLogin = std::move(onLogin);
  isShowBindCard = showBindCard;
  SetData();
}

void TLPassUI::OnUIClose() { Answer(std::nullopt); }

void TLPassUI::ShowRegister() {
  ShowPanel(goRegister);
  goArgeementTip->SetActive(MayLinkToPages());
}

void TLPassUI::ShowFindPassword() {
  ShowPanel(goFindPassword);
  imgQRCode->SetTexture(QRGenerator::EncodeString(TLPassLogin::FindPassword()));
}

void TLPassUI::DoAgreeUserAgreement() {
  TLPassLogin::SetUserAgree(true);
  ShowLogin();
}

void TLPassUI::DoDisagreeUserAgreement() { Engine::Current().RequestQuit(); }

void TLPassUI::DoUserAgreement() { TLPassLogin::OpenPage(TLPassLogin::UserAgreement()); }

void TLPassUI::DoLogin() {
  const std::string username = inpLoginUserName->GetText();
  const std::string password = inpLoginPassword->GetText();
  if (const auto fault = LoginFault(username, password)) {
    ClientPorts::Get().ShowTip(*fault);
    return ShowLogin();
  }
  ClientPorts::Get().ShowWaitTip();
  TLPassLogin::Login(username, password, ReqCallback());
}

void TLPassUI::DoRegister() {
  const std::string username = inpRegisterUserName->GetText();
  const std::string password = inpRegisterPassword->GetText();
  if (const auto fault = RegisterFault(username, password, inpRegisterCheck->GetText())) {
    return ClientPorts::Get().ShowTip(*fault);
  }
  TLPassLogin::Register(username, password, ReqCallback());
}

void TLPassUI::DoQuickLogin() { TLPassLogin::QuickLogin(ReqCallback()); }

void TLPassUI::DoFindPassword() {
  if (Config().TVMode) return ShowFindPassword();
  TLPassLogin::OpenPage(TLPassLogin::FindPassword());
}

void TLPassUI::DoBindCard() {
  const std::string name = inpCardName->GetText();
  const std::string id = inpCardID->GetText();
  if (const auto fault = CardFault(name, id)) return ClientPorts::Get().ShowTip(*fault);
  TLPassLogin::BindCard(name, id, [self = Ref<TLPassUI>(this)](bool bound) {
    if (!bound) return;
    ClientPorts::Get().ShowTip("实名注册成功");
    if (self) self->DoClose();
  });
}

void TLPassUI::DoClose() {
  Answer(loginData);
  CloseThis();
}

void TLPassUI::SetData() {
  goFindPasswordButton->SetActive(Config().SupportQRCode && MayLinkToPages());
  txtTip->Object().SetActive(Config().TVMode);
  txtTip->SetText(TLPassLogin::LoginTip);
  inpLoginUserName->SetText(TLPassLogin::Username());
  inpLoginPassword->SetText(TLPassLogin::Password());
  if (isShowBindCard) return ShowBindCard();
  if (Config().TVMode && !TLPassLogin::UserAgree()) return ShowUserAgreement();
  ShowLogin();
}

void TLPassUI::ShowPanel(const Ref<SceneObject>& panel) {
  for (const auto& other : {goUserAgreement, goLogin, goRegister, goFindPassword, goBindCard}) {
    if (other != panel) other->SetActive(false);
  }
  panel->SetActive(true);
}

LoginCallback TLPassUI::ReqCallback() {
  return [self = Ref<TLPassUI>(this)](const std::optional<JObject>& data) {
    ClientPorts::Get().HideWaitTip();
    if (!data || !self) return;
    self->loginData = data;
    if (TLPassLogin::isBindCard()) return self->DoClose();
    self->ShowBindCard();
  };
}

void TLPassUI::Answer(const std::optional<JObject>& data) {
  if (const LoginCallback onLogin = std::exchange(OnLogin, nullptr)) onLogin(data);
}

}  // namespace barricade
