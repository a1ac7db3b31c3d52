// Pictures decoded ahead of their use.
#include "engine/render/PicturePrefetch.h"

#include <fstream>

#include "support/EngineTest.h"

namespace engine {
namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // anything reads it. Binary mode keeps the bytes from being altered on any platform.
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PicturePrefetch, HandsEachPictureOverOnceAndLeavesTheRestToTheUsualRead) {
  const TempFolder folder;
  Bitmap picture{2, 1};
  // One opaque red pixel and one half-transparent blue one, so a decoder that dropped or
  // multiplied in the alpha would be noticed.
  picture.bytes = {255, 0, 0, 255, 0, 0, 255, 128};
  Write(folder.Path() / "Flag.png", picture.EncodePng());
  Write(folder.Path() / "Broken.png", "not a picture");

  PicturePrefetch prefetch({folder.Path() / "Flag.png", folder.Path() / "Broken.png", folder.Path() / "Lost.png"});
  const std::optional<Bitmap> taken = prefetch.Take(folder.Path() / "Flag.png");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->width, 2);
  EXPECT_EQ(taken->bytes, picture.bytes);
  // A picture already taken, one that cannot be decoded, a missing file and one that was not asked
  // for all give an empty result rather than an exception.
  EXPECT_FALSE(prefetch.Take(folder.Path() / "Flag.png"));
  EXPECT_FALSE(prefetch.Take(folder.Path() / "Broken.png"));
  EXPECT_FALSE(prefetch.Take(folder.Path() / "Lost.png"));
  EXPECT_FALSE(prefetch.Take(folder.Path() / "Never.png"));
}

}  // namespace
}  // namespace engine
