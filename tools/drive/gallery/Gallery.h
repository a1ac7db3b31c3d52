// Pictures of every view, each opened over the main board of a game of its own that the sample player has just started.
//
//   EXHIBIT(ShopDiamonds) { ShopDialog::Show(2); }
//
// An exhibit may change the services, wait and tap (drive/Hands.h) as it likes. The picture is taken a second later.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

class Driver;

// Opens each exhibit and hands its name to `look`. The games are saved in `folder` meanwhile: the player's own save is
// left alone, and their game restarted at the end.
void VisitExhibits(Driver& driver, const std::vector<std::string>& names, const std::filesystem::path& folder,
                   const std::function<void(const std::string&)>& look);

// Writes <name>.png into `folder` for each exhibit whose name begins with `prefix`. Answers `pictures`, their number,
// `clipped`, the texts that do not fit, and `remote`, what drive/RemoteCheck.h finds when the game runs on a TV.
JObject ShootGallery(Driver& driver, const std::filesystem::path& folder, std::string_view prefix = {});

bool RegisterExhibit(std::string name, void (*open)());

}  // namespace barricade

#define EXHIBIT(name)                                                                                      \
  static void Exhibit##name();                                                                             \
  [[maybe_unused]] static const bool Exhibited##name = ::barricade::RegisterExhibit(#name, Exhibit##name); \
  static void Exhibit##name()
