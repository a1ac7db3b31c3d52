// A picture in main memory, and its PNG form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// Four bytes a pixel (red, green, blue, straight alpha), the top row first as in a file.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  // Reads a PNG or a JPEG; nothing when the file is damaged.
  static std::optional<Bitmap> Decode(std::string_view file);
  std::string EncodePng() const;

  void FlipRows();
  // `y` counts from the top.
  Color At(int x, int y) const;
};

}  // namespace engine
