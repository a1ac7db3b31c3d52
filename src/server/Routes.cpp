/*
 * Finds the handler for a request by method and path, and holds what the services share to answer
 * in JSON. RequireText throws a Refusal for a bad field, and JsonHandler catches it around the
 * service's function and turns it into a normal reply.
 */
#include "server/Routes.h"

#include "engine/storage/Files.h"

namespace barricade {
namespace {

constexpr size_t MaxTextBytes = 200;

// The limit counts bytes, not characters: 200 bytes pass and 201 are refused.
std::string Checked(const std::optional<std::string>& text, std::string_view name) {
  if (!text || text->empty() || text->size() > MaxTextBytes)
    throw Refusal(fmt::format("The {} is missing or too long", name));
  return *text;
}

}  // namespace

void Routes::GetFile(const std::string& path, const std::filesystem::path& file, const std::string& contentType) {
  // The file is read once, at registration, and later changes to it on disk are not served.
  Get(path, [reply = ServerReply{200, contentType, ReadFile(file)}](const ServerRequest&) { return reply; });
}

ServerReply Routes::Answer(const ServerRequest& request) const {
  const auto found = handlers_.find(request.method + " " + request.path);
  return found == handlers_.end() ? ServerReply::Error(404, "Not found") : found->second(request);
}

ServerReply JsonReply(const JObject& body) { return {200, "application/json", body.ToString()}; }

HttpServer::Handler JsonHandler(std::function<JObject(const ServerRequest&)> answer, JObject refused,
                                std::string reasonKey) {
  return [answer = std::move(answer), refused = std::move(refused),
          reasonKey = std::move(reasonKey)](const ServerRequest& request) {
    try {
      return JsonReply(answer(request));
    } catch (const Refusal& refusal) {
      // Merging into a copy keeps the captured envelope free of this reason for later requests.
      // The status stays 200, and other exceptions pass through.
      return JsonReply(refused.Copy().Merge({{reasonKey, refusal.what()}}));
    }
  };
}

std::string RequireText(const WebForm& form, std::string_view name) { return Checked(form.Find(name), name); }

std::string RequireText(const JObject& payload, std::string_view name) {
  return Checked(payload[name].GetString(), name);
}

}  // namespace barricade
