// Which function answers which request, and what all of the server's services share.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "core/json/Json.h"
#include "engine/net/WebForm.h"
#include "server/HttpServer.h"

namespace barricade {

// A request that is understood but turned down. Each service words it in its own envelope, for the player to read.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Routes {
 public:
  void Get(const std::string& path, HttpServer::Handler handler) { handlers_["GET " + path] = std::move(handler); }
  void Post(const std::string& path, HttpServer::Handler handler) { handlers_["POST " + path] = std::move(handler); }
  // Reads the file now, and throws when it is missing.
  void GetFile(const std::string& path, const std::filesystem::path& file, const std::string& contentType);

  ServerReply Answer(const ServerRequest& request) const;

 private:
  std::map<std::string, HttpServer::Handler> handlers_;
};

inline constexpr const char* HtmlType = "text/html; charset=utf-8";

ServerReply JsonReply(const JObject& body);
// Replies with what `answer` gives. After a Refusal it replies with `refused` and the reason under `reasonKey`.
HttpServer::Handler JsonHandler(std::function<JObject(const ServerRequest&)> answer, JObject refused,
                                std::string reasonKey);

// Both throw a Refusal when the text is missing, empty or too long for a name or an id.
std::string RequireText(const WebForm& form, std::string_view name);
std::string RequireText(const JObject& payload, std::string_view name);

}  // namespace barricade
