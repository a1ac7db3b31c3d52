/*
 * Gives every device the same sample ad and rewards it through one table of unclaimed fetches.
 * GetAd puts the device into the table and GetReward takes it out again, so a reward needs a fetch
 * before it.
 */
#include "server/AdApi.h"

namespace barricade {
namespace {

constexpr int AdId = 1;
constexpr int ViewAdType = 2;
constexpr const char* PicturePath = "/ads/picture.png";

HttpServer::Handler Enveloped(std::function<JObject(const WebForm&, const std::string& origin)> post) {
  const auto answer = [post = std::move(post)](const ServerRequest& request) {
    // Success is code 1 here and failure 0, the reverse of the account service.
    return JObject{{"code", 1}, {"data", post(WebForm::Decode(request.body), request.origin)}};
  };
  return JsonHandler(answer, {{"code", 0}}, "msg");
}

}  // namespace

AdApi::AdApi(Routes& routes, Database& database, const std::filesystem::path& content) : database_(database) {
  database_.Run("CREATE TABLE IF NOT EXISTS unclaimed_ads(device TEXT PRIMARY KEY)");
  routes.Post("/api/Adv/get_adv", Enveloped([this](auto& form, auto& origin) { return GetAd(form, origin); }));
  routes.Post("/api/Adv/get_adv_reward", Enveloped([this](auto& form, auto&) { return GetReward(form); }));
  routes.GetFile(PicturePath, content / "Ad.png", "image/png");
}

JObject AdApi::GetAd(const WebForm& form, const std::string& origin) {
  // A device already listed is ignored, so two fetches before a claim still earn one reward.
  database_.Run("INSERT OR IGNORE INTO unclaimed_ads VALUES(?)", {RequireText(form, "udid")});
  const std::string picture = origin + PicturePath;
  return {{"id", AdId}, {"type", ViewAdType}, {"url", picture}, {"img", picture}, {"rewarded", false}};
}

JObject AdApi::GetReward(const WebForm& form) {
  if (RequireText(form, "adv_id") != std::to_string(AdId)) throw Refusal("There is no such ad");
  // Deleting and testing are one statement, so one fetch cannot be claimed twice. A second claim
  // gets "reward" false and is not refused.
  const auto claimed =
      database_.Run("DELETE FROM unclaimed_ads WHERE device = ? RETURNING device", {RequireText(form, "udid")});
  return {{"reward", !claimed.empty()}};
}

}  // namespace barricade
