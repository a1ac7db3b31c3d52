#include "client/account/TLPassLogin.h"

#include "client/Ports.h"
#include "client/account/QRCodeDialog.h"
#include "client/host/BuildSettings.h"
#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "core/http/HttpManager.h"
#include "core/localization/LocalizedUtil.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/platform/Device.h"
#include "engine/text/Encoding.h"
#include "generated/text/Account.h"

namespace barricade {
namespace {

struct AccountSession {
  std::string AppID;
  std::string OpenID;
  std::string Token;
  bool isBindCard = false;
};

AccountSession& Session() { return Global<AccountSession>(); }

std::string ServiceUrl(std::string_view page) {
  return fmt::format("{}/ucenter/user/{}", BuildSettings::Current().accountUrl, page);
}

// Never give this a password, a token or an ID number.
void Trace(const std::string& line) {
  if (Client::Ins() && Client::Ins()->Config.Log) Log::Info("[TLPass] {}", line);
}

std::string WithoutData(const JObject& reply) {
  const JObject rest = reply.Copy();
  rest.Remove("data");
  return rest.ToString();
}

bool Succeeded(const JObject& reply) { return reply["code"].GetInt() == 0; }

JObject Accept(const JObject& data) {
  PlayerPrefsAES::SetString(TLPassLogin::TLPASS_USERNAME, data["username"].OptString(TLPassLogin::Username()));
  PlayerPrefsAES::SetString(TLPassLogin::TLPASS_PASSWORD, data["password"].OptString(TLPassLogin::Password()));
  AccountSession& session = Session();
  session.OpenID = data["open_id"].OptString();
  session.Token = data["token"].OptString();
  session.isBindCard = data["id_card"].OptBool();
  return {{"type", TLPassLogin::TLPASS_NAME},
          {"appid", session.AppID},
          {"openid", session.OpenID},
          {"token", session.Token}};
}

std::optional<JObject> RequestCallback(const std::string& error, const WebRequest& response) {
  if (!error.empty()) {
    Trace("RequestCallback: " + error);
    ClientPorts::Get().ShowTip(LocalizedUtil::T(LString::GAMECLIENT_TLPASSLOGIN_REQUESTCALLBACK_1));
    return std::nullopt;
  }
  const JObject reply = JObject::OptParse(response.Text());
  Trace("OnLogin: " + WithoutData(reply));
  if (Succeeded(reply)) return Accept(reply["data"].OptObject());
  ClientPorts::Get().ShowTip(reply["msg"].OptString(LocalizedUtil::T(LString::GAMECLIENT_TLPASSLOGIN_REQUESTCALLBACK)));
  return std::nullopt;
}

// Adds the fields that all three ways of logging in end with.
void PostLogin(std::string_view operation, std::string_view page, WebForm form, LoginCallback cb) {
  const std::string device = NativeModule::GetDeviceID();
  const std::optional<std::string> username = form.Find("username");
  Trace(fmt::format("{}: AppID={} Device={} Version={}{}", operation, Session().AppID, device,
                    TLPassLogin::TLPASS_VERSION, username ? " Username=" + *username : ""));
  form.AddField("appid", Session().AppID);
  form.AddField("device", device);
  form.AddField("version", TLPassLogin::TLPASS_VERSION);
  HttpManager::SimplePost(ServiceUrl(page), form, [cb](const std::string& error, const WebRequest& response) {
    // The client's start waits for this answer, so it must come whatever goes wrong on the way.
    std::optional<JObject> loginData;
    Guarded([&] { loginData = RequestCallback(error, response); });
    cb(loginData);
  });
}

bool ReadBinding(const std::string& error, const WebRequest& response) {
  if (!error.empty()) {
    Trace("BindCard Error: " + error);
    ClientPorts::Get().ShowTip(error);
    return false;
  }
  const JObject reply = JObject::OptParse(response.Text());
  Trace("BindCard: " + WithoutData(reply));
  if (!Succeeded(reply)) ClientPorts::Get().ShowTip(reply["msg"].OptString("实名认证失败"));
  return Succeeded(reply);
}

}  // namespace

void TLPassLogin::SetAppID(const std::string& appID) { Session().AppID = appID; }

void TLPassLogin::AutoLogin(LoginCallback cb) {
  if (Username().empty() || Password().empty()) return cb(std::nullopt);
  Login(Username(), Password(), std::move(cb));
}

void TLPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
  PostLogin("Login", "login_with_username", {{"username", username}, {"pwd", password}}, std::move(cb));
}

void TLPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
  ClientPorts::Get().ShowWaitTip();
  PostLogin("Register", "register_with_username", {{"username", username}, {"pwd", password}}, std::move(cb));
}

void TLPassLogin::QuickLogin(LoginCallback cb) {
  ClientPorts::Get().ShowWaitTip();
  PostLogin("QuickLogin", "login_with_visitor", {}, std::move(cb));
}

void TLPassLogin::BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb) {
  ClientPorts::Get().ShowWaitTip();
  Trace("BindCard: AppID=" + Session().AppID);
  const WebForm form{{"cardname", cardName}, {"cardid", cardID}, {"token", Token()}};
  HttpManager::SimplePost(ServiceUrl("bind_card"), form, [cb](const std::string& error, const WebRequest& response) {
    ClientPorts::Get().HideWaitTip();
    Session().isBindCard = ReadBinding(error, response);
    cb(Session().isBindCard);
  });
}

std::string TLPassLogin::UserAgreement() { return ServiceUrl("license.html"); }

std::string TLPassLogin::FindPassword() { return ServiceUrl("reset_password.html"); }

void TLPassLogin::OpenUserCenter() {
  const std::string page = BuildSettings::Current().userCenterUrl + "/user/my.html";
  const JObject data{{"appid", Session().AppID}, {"device", NativeModule::GetDeviceID()},
                     {"openid", OpenID()},       {"token", Token()},
                     {"username", Username()},   {"redirect", false}};
  Trace("OpenUserCenter: " + page);
  OpenPage(page + "?data=" + PercentEncode(data.ToString()));
}

void TLPassLogin::OpenPage(const std::string& url) {
  if (Client::Ins()->Config.TVMode) return QRCodeDialog::Show(url);
  Device::Current().OpenUrl(url);
}

std::string TLPassLogin::Username() { return PlayerPrefsAES::GetString(TLPASS_USERNAME); }

std::string TLPassLogin::Password() { return PlayerPrefsAES::GetString(TLPASS_PASSWORD); }

bool TLPassLogin::UserAgree() { return PlayerPrefsAES::GetBool(TLPASS_USERAGREE); }

void TLPassLogin::SetUserAgree(bool agreed) { PlayerPrefsAES::SetBool(TLPASS_USERAGREE, agreed); }

const std::string& TLPassLogin::OpenID() { return Session().OpenID; }

const std::string& TLPassLogin::Token() { return Session().Token; }

bool TLPassLogin::isBindCard() { return Session().isBindCard; }

}  // namespace barricade
