// Decodes shipped pictures on threads of their own while the window and the engine are being made, so that the first
// frame need not wait for its largest picture.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class PicturePrefetch {
 public:
  PicturePrefetch() = default;
  explicit PicturePrefetch(const std::vector<std::filesystem::path>& files);

  // The picture of `file`, once, waiting for its decoding. Nothing when it was not asked for or cannot be read; the
  // caller then reads it as usual, and meets the usual error.
  std::optional<Bitmap> Take(const std::filesystem::path& file);

 private:
  std::map<std::filesystem::path, std::future<std::optional<Bitmap>>> pending_;
};

}  // namespace engine
