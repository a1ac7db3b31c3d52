/*
 * Starts one asynchronous decoding per file, and `Take` hands each result over once. Destroying
 * the object waits for decodings that nobody took, as futures from `std::async` do.
 */
#include "engine/render/PicturePrefetch.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::optional<Bitmap> Decode(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  // Inserting a stream buffer that yields no bytes sets the fail bit, so a missing file and an
  // empty one both end here.
  if (!(bytes << stream.rdbuf())) return std::nullopt;
  return Bitmap::Decode(bytes.view());
}

}  // namespace

PicturePrefetch::PicturePrefetch(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) pending_.emplace(file, std::async(std::launch::async, Decode, file));
}

std::optional<Bitmap> PicturePrefetch::Take(const std::filesystem::path& file) {
  const auto found = pending_.find(file);
  if (found == pending_.end()) return std::nullopt;
  std::optional<Bitmap> picture = found->second.get();
  // A future gives its result only once, so its entry goes too, and a second `Take` finds nothing.
  pending_.erase(found);
  return picture;
}

}  // namespace engine
