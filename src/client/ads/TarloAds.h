// The client of the game's own ad server, which holds one full-screen ad at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ads/TarloAdInfo.h"
#include "engine/net/WebForm.h"

namespace barricade {

class TarloAds : public Tracked {
 public:
  // On success the error is empty.
  using OnReply = std::function<void(bool ok, const JToken& data, const std::string& error)>;
  using OnAd = std::function<void(bool ok, const std::shared_ptr<TarloAdInfo>& ad, const std::string& error)>;

  // The fields by which the server knows this game on this device.
  static WebForm ViewerForm();
  static void RequestAPI(const WebForm& form, const std::string& path, OnReply onDone);
  // False inside the configured hide window.
  static bool IsShow();

  void Init() { GetAd(nullptr); }
  // A failure leaves the ad that is held.
  void GetAd(OnAd onDone);

  std::shared_ptr<TarloAdInfo> AdInfo;

 private:
  // The error, or nothing once the ad is held.
  std::optional<std::string> Hold(const JToken& data);
};

}  // namespace barricade
