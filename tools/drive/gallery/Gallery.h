// Pictures of every view, each opened over the main board of a game of its own that the sample player has just started.
//
//   EXHIBIT(ShopDiamonds) { ShopDialog::Show(2); }
//
// An exhibit may change the services, wait and tap (drive/Hands.h) as it likes. The picture is taken a second later.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/json/Json.h"

namespace barricade {

class Driver;

// Writes <name>.png into `folder` for each exhibit whose name begins with `prefix`. Answers `pictures`, their number,
// and `clipped`, the texts that do not fit. The player's own save is left alone, and their game restarted at the end.
JObject ShootGallery(Driver& driver, const std::filesystem::path& folder, std::string_view prefix = {});

bool RegisterExhibit(std::string name, void (*open)());

}  // namespace barricade

#define EXHIBIT(name)                                                                                      \
  static void Exhibit##name();                                                                             \
  [[maybe_unused]] static const bool Exhibited##name = ::barricade::RegisterExhibit(#name, Exhibit##name); \
  static void Exhibit##name()
