/*
 * Converts between image files and rows of four-byte pixels through the stb libraries, and flips
 * or samples those pixels in memory.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  Bitmap bitmap;
  // The last argument makes stb expand every image to four channels, whatever the file holds. The
  // pixels belong to stb, so its own function must free them.
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int>(file.size()), &bitmap.width,
                            &bitmap.height, nullptr, 4),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  bitmap.bytes.assign(pixels.get(), pixels.get() + size_t{4} * bitmap.width * bitmap.height);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string file;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &file, width, height, 4, bytes.data(), width * 4);
  return file;
}

// Whole rows at a time: swapped byte by byte, the large atlases took a noticeable share of the start.
void Bitmap::FlipRows() {
  const size_t rowBytes = size_t{4} * width;
  std::vector<uint8_t> spare(rowBytes);
  // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* const low = &bytes[y * rowBytes];
    uint8_t* const high = &bytes[(height - 1 - y) * rowBytes];
    std::memcpy(spare.data(), low, rowBytes);
    std::memcpy(low, high, rowBytes);
    std::memcpy(high, spare.data(), rowBytes);
  }
}

Color Bitmap::At(int x, int y) const {
  // In a picture 10 wide, x 3 and y 2 give pixel 23, byte 92.
  const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * width + x) * 4);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace engine
