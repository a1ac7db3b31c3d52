/*
 * Answers the account calls from a single accounts table and serves the pages beside them.
 * Register, Login and LoginVisitor each end in OpenSession, which hands out a fresh token and
 * stores its hash. BindCard and UserCenter take such a token back, hash it and look the account up
 * by that hash, so they need one of the three logins first. A call that cannot be granted leaves
 * its method by throwing Refusal.
 */
#include "server/AccountApi.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "server/Secrets.h"

namespace barricade {
namespace {

constexpr size_t MinLength = 6;
constexpr size_t MaxLength = 16;
constexpr int IdBytes = 16;
constexpr int VisitorNameBytes = 5;
constexpr int VisitorPasswordBytes = 8;

// Both limits are inclusive and count bytes, not letters: a password of six three-byte UTF-8
// letters has 18 bytes and is too long.
bool HasAllowedLength(std::string_view text) { return text.size() >= MinLength && text.size() <= MaxLength; }

// This also keeps a name safe to put into a page.
bool IsUsername(std::string_view text) {
  // The letter is taken as unsigned char because std::isalnum is undefined for negative values,
  // which bytes above 127 become where char is signed.
  return HasAllowedLength(text) &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; });
}

HttpServer::Handler Enveloped(std::function<JObject(const WebForm&)> post) {
  const auto answer = [post = std::move(post)](const ServerRequest& request) {
    return JObject{{"code", 0}, {"msg", "OK"}, {"data", post(WebForm::Decode(request.body))}};
  };
  return JsonHandler(answer, {{"code", 1}}, "msg");
}

}  // namespace

AccountApi::AccountApi(Routes& routes, Database& database, const std::filesystem::path& content)
    : database_(database), userCenterPage_(ReadFile(content / "Pages/UserCenter.html")) {
  // NOCASE on the key makes "Anna" and "anna" the same account, both when registering and when
  // logging in. Registered accounts leave visitor_device NULL, and SQLite lets a UNIQUE column
  // hold many NULLs.
  database_.Run(R"(CREATE TABLE IF NOT EXISTS accounts(
      username TEXT PRIMARY KEY COLLATE NOCASE, open_id TEXT, password_hash TEXT, visitor_device TEXT UNIQUE,
      token_hash TEXT UNIQUE, bound INTEGER DEFAULT 0))");

  const std::string base = "/ucenter/user/";
  // The handlers capture this, so the routes must not be called after this object is gone.
  routes.Post(base + "register_with_username", Enveloped([this](auto& form) { return Register(form); }));
  routes.Post(base + "login_with_username", Enveloped([this](auto& form) { return Login(form); }));
  routes.Post(base + "login_with_visitor", Enveloped([this](auto& form) { return LoginVisitor(form); }));
  routes.Post(base + "bind_card", Enveloped([this](auto& form) { return BindCard(form); }));
  routes.GetFile(base + "license.html", content / "Pages/License.html", HtmlType);
  routes.GetFile(base + "reset_password.html", content / "Pages/ResetPassword.html", HtmlType);
  routes.GetFile("/style.css", content / "Pages/Style.css", "text/css");
  routes.Get("/user/my.html", [this](const ServerRequest& request) { return UserCenter(request); });
}

JObject AccountApi::Register(const WebForm& form) {
  const std::string username = RequireText(form, "username");
  const std::string password = RequireText(form, "pwd");
  if (!IsUsername(username) || !HasAllowedLength(password)) throw Refusal("That name or password is not allowed");
  // A taken name makes the insert do nothing and return no row. Testing and adding are thus one
  // statement, with no gap in which another request could take the name.
  const auto added = database_.Run(
      "INSERT OR IGNORE INTO accounts(username, open_id, password_hash) VALUES(?, ?, ?) RETURNING username",
      {username, Secrets::RandomHex(IdBytes), Secrets::HashPassword(password)});
  if (added.empty()) throw Refusal("That name is taken");
  return OpenSession(username, password);
}

JObject AccountApi::Login(const WebForm& form) {
  const std::string password = RequireText(form, "pwd");
  const auto found =
      database_.Run("SELECT username, password_hash FROM accounts WHERE username = ?", {RequireText(form, "username")});
  // The row count is tested first, as found[0] does not exist for an unknown name. Both failures
  // give the same message, so the reply does not tell which names exist.
  if (found.empty() || !Secrets::PasswordMatches(password, found[0][1])) throw Refusal("Wrong name or password");
  // Passes on the stored spelling of the name and not the typed one, which may differ in case.
  return OpenSession(found[0][0], password);
}

// The client must be told a password for its automatic login, and the old one is not known, so each visit sets another.
JObject AccountApi::LoginVisitor(const WebForm& form) {
  const std::string device = RequireText(form, "device");
  const std::string password = Secrets::RandomHex(VisitorPasswordBytes);
  // A new device gets a row with the fresh name and open_id. For a known device the conflict
  // clause changes only the password hash, so the account keeps its old name and id, and RETURNING
  // gives that old name.
  const auto account = database_.Run(
      R"(INSERT INTO accounts(username, open_id, password_hash, visitor_device) VALUES(?, ?, ?, ?)
         ON CONFLICT(visitor_device) DO UPDATE SET password_hash = excluded.password_hash RETURNING username)",
      {"guest_" + Secrets::RandomHex(VisitorNameBytes), Secrets::RandomHex(IdBytes), Secrets::HashPassword(password),
       device});
  return OpenSession(account.at(0)[0], password);
}

JObject AccountApi::BindCard(const WebForm& form) {
  // The two card fields must be present, but their values are neither checked nor stored.
  for (const char* field : {"cardname", "cardid"}) RequireText(form, field);
  const auto bound = database_.Run("UPDATE accounts SET bound = 1 WHERE token_hash = ? RETURNING username",
                                   {Secrets::HashToken(RequireText(form, "token"))});
  if (bound.empty()) throw Refusal("Please log in again");
  return {};
}

// The new token replaces the account's last one.
JObject AccountApi::OpenSession(const std::string& username, const std::string& password) {
  const std::string token = Secrets::RandomHex(IdBytes);
  // The username must belong to an existing row, since at(0) throws when the update matches none.
  // The plain token exists only in the reply, so a lost one can only be replaced by logging in
  // again.
  const Database::Row account =
      database_
          .Run("UPDATE accounts SET token_hash = ? WHERE username = ? RETURNING open_id, bound",
               {Secrets::HashToken(token), username})
          .at(0);
  return {{"username", username},
          {"password", password},
          {"open_id", account[0]},
          {"token", token},
          {"id_card", account[1] == "1"}};
}

ServerReply AccountApi::UserCenter(const ServerRequest& request) {
  const JObject data = JObject::OptParse(WebForm::Decode(request.query).Find("data").value_or(""));
  const auto found = database_.Run("SELECT username, bound FROM accounts WHERE token_hash = ?",
                                   {Secrets::HashToken(data["token"].OptString())});
  if (found.empty()) return ServerReply::Error(403, "Please log in from the game first");
  // The template was read once in the constructor, so an edited page shows up only after a
  // restart.
  const std::string page = ReplaceAll(userCenterPage_, "{username}", found[0][0]);
  return {200, HtmlType, ReplaceAll(page, "{binding}", found[0][1] == "1" ? "done" : "not done")};
}

}  // namespace barricade
