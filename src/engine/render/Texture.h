// A picture that shaders can sample. Texture coordinate (0, 0) is its bottom left corner.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DeviceAsset.h"

namespace engine {

enum class TextureFormat {
  Rgba,    // four bytes a texel, straight alpha
  Alpha,   // one byte a texel, which shaders see as the alpha of white
  Shorts,  // four unsigned 16-bit integers a texel, which shaders read as integers, never filtered
};

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

class Texture : public DeviceAsset {
 public:
  // All zero, which is transparent.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
  explicit Texture(Bitmap bitmap);

  // For `Resources::Load<Texture>`: the file `path`.png.
  static std::shared_ptr<Texture> Load(const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  TextureFormat Format() const { return format_; }

  // The texels without padding, the bottom row (v = 0) first.
  std::span<const uint8_t> Bytes() const;
  // The same for writing. Call it anew for each change: it is what has the texture uploaded again.
  std::span<uint8_t> Edit();
  // The same, for a change that stays within `count` rows from `first`. A device whose copy is of the texture as it
  // was before such changes alone copies only the rows they touched.
  std::span<uint8_t> EditRows(int first, int count);
  // The first row and the count of rows that changed since the device's copy of `revision`, when nothing else did.
  std::optional<std::pair<int, int>> RowsChangedSince(uint32_t revision) const;
  // Where the texels can be had again. A texture with a source, such as one read from a file, lets go of its texels
  // once a device holds its own copy, and asks the source should another device need them. One without keeps them for
  // its next change, and `Edit` ends the source.
  using Source = std::function<std::vector<uint8_t>()>;
  void SetSource(Source source) { source_ = std::move(source); }
  // Called by a device once it holds its own copy of this revision.
  void Uploaded() const;
  // For the Rgba format; `y` counts from the bottom.
  void SetPixel(int x, int y, Color color);

  // Read at each upload, so set these before the texture is first drawn.
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Clamp;
  // For mipmapped pictures whose texels are pixels of the UI's layout, drawn at that size or smaller, never in
  // perspective. A screen whose UI scale (`Screen::UiScale`) is a half or less cannot show their finest level, so the
  // device leaves it out, and takes it again when the screen grows.
  bool atUiScale = false;
  // For pictures that are shown for a while and then long not at all: a device lets go of its copy once the texture
  // has gone undrawn for a couple of seconds, and copies it again, from the source, when it is next drawn.
  bool releasedWhenUnseen = false;

 private:
  int width_;
  int height_;
  TextureFormat format_;
  Source source_;
  // With a source, only a cache of what it gives.
  mutable std::vector<uint8_t> bytes_;
  // Rows [low, high) are all that changed since this revision; 0 when a whole change came after the last upload.
  mutable uint32_t rowsSince_ = 0;
  mutable int changedLow_ = 0;
  mutable int changedHigh_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
