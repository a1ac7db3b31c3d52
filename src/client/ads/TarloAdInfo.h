// One ad of the game's own ad server, with its picture and a QR code of its link.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/json/Json.h"
#include "engine/base/Ref.h"

namespace engine {
class Texture;
class WebRequest;
}  // namespace engine

namespace barricade {

enum class TarloAdType { Install = 1, View = 2 };

class TarloAdInfo : public IToJson, public std::enable_shared_from_this<TarloAdInfo> {
 public:
  // Throws JsonException when a member is missing or of the wrong kind.
  explicit TarloAdInfo(const JObject& data);

  JObject ToJson() const override;

  // Claims the reward. A failure shows its own toast.
  void GetReward(std::function<void(bool)> onDone);

  // Through the URL cache. Both textures stay null when the picture cannot be had.
  void LoadADTextureAysnc(std::function<void()> onDone);
  void LoadADTexture();

  int ID;
  TarloAdType ADType;
  std::string ADUrl;
  std::string ImageUrl;
  bool IsRewarded;
  std::shared_ptr<Texture> ADTexture;
  std::shared_ptr<Texture> QRCodeTexture;
  std::string texturePath;

 private:
  bool ShouldFetchPicture() const;
  void ApplyPicture(const WebRequest& download);
};

}  // namespace barricade
