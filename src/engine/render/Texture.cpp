/*
 * Holds a texture's texels in memory and keeps track of what changed since a device last copied
 * them. Texels that come from a source are a cache: Uploaded drops them and Bytes fetches them
 * again. Any edit ends the source, since the file no longer matches. Row edits widen a range of
 * changed rows until the next upload, while a whole edit makes that range void.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/render/PicturePrefetch.h"

namespace engine {
namespace {

size_t BytesPerTexel(TextureFormat format) {
  return format == TextureFormat::Alpha ? 1 : format == TextureFormat::Rgba ? 4 : 4 * sizeof(uint16_t);
}

// Gives nothing when there is no such picture, but throws when there is one that cannot be
// decoded.
std::optional<Bitmap> ReadPicture(const std::string& path) {
  std::optional<Resources::Location> location = Resources::Locate(path, ".png");
  if (!location) return std::nullopt;
  // A patch's picture is never the one decoded early.
  if (!location->bytes) {
    if (std::optional<Bitmap> early = Global<PicturePrefetch>().Take(location->file)) return early;
  }
  const std::optional<std::string> file = location->bytes ? std::move(location->bytes) : Resources::Read(path, ".png");
  if (!file) return std::nullopt;
  std::optional<Bitmap> bitmap = Bitmap::Decode(*file);
  if (!bitmap) throw ContentError(path + ".png: the picture is damaged");
  return bitmap;
}

}  // namespace

// The size in bytes leads the product, which makes all of it size_t.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(width), height_(height), format_(format), bytes_(BytesPerTexel(format) * width * height) {}

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), format_(TextureFormat::Rgba) {
  // A decoded picture has its top row first, a texture its bottom row. The source set in Load must
  // flip in the same way.
  bitmap.FlipRows();
  bytes_ = std::move(bitmap.bytes);
}

TexturePtr Texture::Load(const std::string& path) {
  std::optional<Bitmap> bitmap = ReadPicture(path);
  if (!bitmap) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(*bitmap));
  texture->filter = TextureFilter::Mipmapped;
  texture->SetSource([path] {
    std::optional<Bitmap> again = ReadPicture(path);
    if (!again) throw ContentError(path + ".png went missing while the game ran");
    again->FlipRows();
    return std::move(again->bytes);
  });
  return texture;
}

std::span<const uint8_t> Texture::Bytes() const {
  if (bytes_.empty() && source_) {
    bytes_ = source_();
    if (bytes_.size() != BytesPerTexel(format_) * width_ * height_) {
      // Cleared, so that the next call asks the source again instead of returning texels of the
      // wrong size.
      bytes_.clear();
      throw ContentError("A texture's source changed its size while the game ran");
    }
  }
  return bytes_;
}

std::span<uint8_t> Texture::Edit() {
  // Fetches dropped texels while there is still a source to ask.
  Bytes();
  source_ = nullptr;
  rowsSince_ = 0;
  MarkChanged();
  return bytes_;
}

std::span<uint8_t> Texture::EditRows(int first, int count) {
  if (first < 0 || count < 0 || first + count > height_) throw std::out_of_range("Rows outside the texture");
  // Edit sets this to 0, so it is saved first and put back below.
  const uint32_t since = rowsSince_;
  Edit();
  // A whole change is already waiting for upload, and a range of rows would hide it.
  if (since == 0) return bytes_;
  rowsSince_ = since;
  // Equal ends mean an empty range, whose low end must not count. Editing rows 10 to 13 gives [10,
  // 14), and then row 2 gives [2, 14).
  changedLow_ = changedLow_ == changedHigh_ ? first : std::min(changedLow_, first);
  changedHigh_ = std::max(changedHigh_, first + count);
  return bytes_;
}

std::optional<std::pair<int, int>> Texture::RowsChangedSince(uint32_t revision) const {
  // The range holds only for a copy of exactly that revision; a device with an older one must take
  // everything.
  if (rowsSince_ == 0 || revision != rowsSince_) return std::nullopt;
  return std::pair(changedLow_, changedHigh_ - changedLow_);
}

void Texture::Uploaded() const {
  // Swapping with an empty vector frees the memory, which clear() would not.
  if (source_) std::vector<uint8_t>().swap(bytes_);
  rowsSince_ = Revision();
  changedLow_ = changedHigh_ = 0;
}

void Texture::SetPixel(int x, int y, Color color) {
  Edit();
  // Without the clamp, a channel above 1 would not fit in its byte.
  const Vec4 channels = glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f;
  const size_t first = (static_cast<size_t>(y) * width_ + x) * 4;
  for (int i = 0; i < 4; ++i) bytes_.at(first + i) = static_cast<uint8_t>(RoundToInt(channels[i]));
}

}  // namespace engine
