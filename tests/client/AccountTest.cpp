/*
 * Drives the account panels as a player does, filling fields and tapping controls against a local
 * server on the desktop host, then checks start-up with stored credentials against scripted
 * replies. The fixture's callback appends one bool per finished login to `answers`, so a test can
 * read off both how many logins ended and how. Calling Restart and starting again shows what
 * outlives a run. The last test checks the input patterns alone, without a client.
 */
#include <future>

#include "ClientTest.h"
#include "client/account/AccountRules.h"
#include "client/account/LoginModule.h"
#include "client/account/QRCodeDialog.h"
#include "client/account/TLPassUI.h"
#include "client/host/BuildSettings.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/toolkit/InputField.h"

namespace barricade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The plus sign would come out as a blank if it were put in a form body without percent-encoding,
// so a login with this password also covers that.
constexpr const char* Password = "s3cret+pw";
constexpr const char* CardId = "11010519491231002X";

class Account : public DesktopClientTest {
 protected:
  void OpenView() {
    client->Login->Login(false, [this](const auto& data) { answers.push_back(data.has_value()); });
    // Fill and Tap look at what exists at that moment, so the panel needs this time to come up.
    RunFor(0.5);
  }

  // The fields of the panel that is shown, from the top.
  static void Fill(const std::vector<std::string>& texts) {
    const auto fields = World::Current().FindAll<InputField>();
    // Texts are paired with fields by index, so the counts have to agree first. A failed assertion
    // returns from Fill alone, and the calling test goes on.
    ASSERT_EQ(fields.size(), texts.size());
    for (size_t index = 0; index < texts.size(); ++index) fields[index]->SetText(texts[index]);
  }

  void Register() {
    OpenView();
    Tap("TLPassUI.ShowRegister");
    Fill({"warden_1", Password, Password});
    Tap("TLPassUI.DoRegister");
  }

  void Bind() {
    Fill({"张三", CardId});
    Tap("TLPassUI.DoBindCard");
  }

  static bool ViewIsOpen() { return static_cast<bool>(World::Current().FindFirst<TLPassUI>()); }

  std::vector<bool> answers;
};

TEST_F(Account, RegistersBindsAndLogsInByItselfWithoutLeakingSecrets) {
  StartOnDesktop();
  client->Config.Log = true;
  Log::SetThreshold(Log::Level::Info);
  testing::internal::CaptureStderr();
  Register();
  Bind();
  client->Login->OpenUserCenter();
  std::string written = testing::internal::GetCapturedStderr();
  // Shows that logging was really on. With nothing captured, the search for secrets below would
  // prove nothing about the log.
  EXPECT_THAT(written, HasSubstr("[TLPass] Register:"));
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(ports->tips, ElementsAre("实名注册成功"));
  // The server's files are appended to the captured log, so one search per secret covers both.
  for (const auto& file : std::filesystem::directory_iterator(serverFolder.Path())) written += ReadFile(file);
  // The token exists only after the registration, hence it is read here. An empty token would fail
  // the check too, since `find` gives 0 for an empty string.
  for (const std::string& secret : {std::string(Password), std::string(CardId), TLPassLogin::Token()}) {
    EXPECT_EQ(written.find(secret), std::string::npos) << secret;
  }

  const std::string openId = TLPassLogin::OpenID();
  // Nothing is tapped after this restart, so the login data has to come from what the first run
  // stored.
  Restart();
  StartOnDesktop();
  EXPECT_EQ(client->Login->LoginData.value()["openid"].AsString(), openId);
  EXPECT_FALSE(ViewIsOpen());
}

TEST_F(Account, AWrongPasswordOrATakenNameKeepsTheViewOpen) {
  StartOnDesktop();
  Register();
  Bind();
  // The tip of the first registration would otherwise stand before the two expected below.
  ports->tips.clear();
  Register();
  Tap("TLPassUI.ShowLogin");
  Fill({"warden_1", "not the one"});
  Tap("TLPassUI.DoLogin");
  EXPECT_THAT(ports->tips, ElementsAre("That name is taken", "Wrong name or password"));
  EXPECT_FALSE(ports->waiting);
  Fill({"warden_1", Password});
  Tap("TLPassUI.DoLogin");
  // The first true comes from the registration, the second from the last login. The refused
  // attempts in between left the login pending, as an answer for them would show up as a further
  // entry.
  EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Account, AnUnboundVisitorIsAskedToBindAtTheNextStart) {
  StartOnDesktop();
  OpenView();
  Tap("TLPassUI.DoQuickLogin");
  Restart();
  StartOnDesktop();
  // OpenView was not called in this run, so the view came up during start-up. Bind needs it, hence
  // the assertion.
  ASSERT_TRUE(ViewIsOpen());
  Bind();
  EXPECT_TRUE(TLPassLogin::isBindCard());

  std::string opened;
  // Takes the place of the browser: it keeps the address and reports success if that is not empty.
  Device::Current().browser = [&](const std::string& url) { return !(opened = url).empty(); };
  client->Login->OpenUserCenter();
  // A JSON string inserted as written, instead of its bare text, would carry its quotes into the
  // address.
  EXPECT_THAT(opened, Not(HasSubstr("\"")));
  const WebRequestPtr page = WebRequest::Get(opened);
  page->Wait();
  EXPECT_THAT(page->Text(), HasSubstr(TLPassLogin::Username()));
}

TEST_F(Account, ATvAsksForTheAgreementAndShowsPagesAsQrCodes) {
  StartOnDesktop(true);
  OpenView();
  Tap("TLPassUI.DoUserAgreement");
  EXPECT_TRUE(World::Current().FindFirst<QRCodeDialog>());
  // The dialog must be gone before the next tap, because Tap fails on a control that cannot be
  // reached.
  Press(Key::Escape);
  Tap("TLPassUI.DoAgreeUserAgreement");
  Tap("TLPassUI.DoFindPassword");
  Press(Key::Escape);
  EXPECT_TRUE(TLPassLogin::UserAgree());
  // Agreeing and viewing pages do not count as logging in: the whole visit gives a single answer,
  // without data.
  EXPECT_THAT(answers, ElementsAre(false));
}

using AutoLogin = ScriptedClientTest;

TEST_F(AutoLogin, TheGameStartsWhateverTheServiceAnswers) {
  for (const auto& [reply, status] :
       {std::pair{"", 500}, {"<html>", 200}, {R"({"code":"0"})", 200}, {R"({"code":)", 200}}) {
    PlayerPrefsAES::SetString(TLPassLogin::TLPASS_USERNAME, "warden_1");
    PlayerPrefsAES::SetString(TLPassLogin::TLPASS_PASSWORD, Password);
    // The server has to stand before StartClient, since the stored name and password make start-up
    // log in by itself.
    ServeOnly(reply, status);
    StartClient();
    EXPECT_FALSE(client->Login->LoginData) << reply;
    // StartClient installs a fresh RecordingPorts, so the count begins at zero in each pass.
    EXPECT_EQ(ports->tips.size(), 1u) << reply;
    // A failed automatic login must leave the stored password in place for the next start.
    EXPECT_EQ(TLPassLogin::Password(), Password);
    Restart();
    ScriptedHost::Install();
  }
}

TEST_F(AutoLogin, ASilentServiceHoldsTheStartUpOnlyUntilTheTimeOut) {
  PlayerPrefsAES::SetString(TLPassLogin::TLPASS_USERNAME, "warden_1");
  PlayerPrefsAES::SetString(TLPassLogin::TLPASS_PASSWORD, Password);
  std::promise<void> release;
  // The handler blocks until the promise is set. A shared future can be copied along with the
  // handler and waited on by several requests.
  server.emplace(0, [released = release.get_future().share()](const ServerRequest&) {
    released.wait();
    return ServerReply();
  });
  BuildSettings::Current().UseServer(server->Origin());
  SetNetworkPatience(std::chrono::milliseconds(10));
  StartClient();
  // Lets blocked handlers return. If the assertion in StartClient fails, it returns only from
  // there, so this line is still reached.
  release.set_value();
  // StartClient ends with a settling run of 0.5 seconds, so 20.5 puts the end of start-up itself
  // near 20 seconds, within the 30 it may take.
  EXPECT_NEAR(Time::RealNow(), 20.5, 0.5);
  EXPECT_THAT(ports->tips, ElementsAre("The account service cannot be reached"));
}

TEST(AccountRules, AcceptExactlyTheirPatterns) {
  using namespace AccountRules;
  // The user names pin the upper limit: 16 characters pass and 17 do not. The last card ID differs
  // from CardId only in its month, 13 instead of 12.
  const std::tuple<bool (*)(std::string_view), std::string, bool> cases[] = {{IsUsername, "abc_1", false},
                                                                             {IsUsername, "abcdefgh_1234567", true},
                                                                             {IsUsername, "abcdefgh_12345678", false},
                                                                             {IsPassword, "a@[b]?+", true},
                                                                             {IsPassword, "abc-def", false},
                                                                             {IsPassword, "abc def", false},
                                                                             {IsCardName, "张", false},
                                                                             {IsCardName, "阿·凡", true},
                                                                             {IsCardName, "Bob", false},
                                                                             {IsCardId, CardId, true},
                                                                             {IsCardId, "11010549123100", true},
                                                                             {IsCardId, "110105491231002", false},
                                                                             {IsCardId, "11010519491331002X", false}};
  for (const auto& [rule, text, accepted] : cases) EXPECT_EQ(rule(text), accepted) << text;
}

}  // namespace
}  // namespace barricade
