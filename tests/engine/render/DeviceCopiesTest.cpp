// When a device makes, keeps and lets go of its copies of assets.
#include <gtest/gtest.h>

#include "engine/render/gl/GlAssets.h"

namespace engine {
namespace {

struct Picture : DeviceAsset {
  void Change() { MarkChanged(); }
  bool releasedWhenUnseen = false;
  mutable int uploads = 0;
};

struct CountedCopy {
  void Upload(const Picture& picture) const { ++picture.uploads; }
};

using Copies = GlCache<Picture, CountedCopy>;

// Each frame draws `drawn`.
void RunFrames(Copies& copies, int count, std::initializer_list<const Picture*> drawn = {}) {
  for (int frame = 0; frame < count; ++frame) {
    for (const Picture* picture : drawn) copies.Get(*picture);
    copies.DropOrphans();
  }
}

TEST(DeviceCopies, AreMadeOnceAndRenewedOnlyAfterAChange) {
  Copies copies;
  Picture picture;
  copies.Get(picture);
  RunFrames(copies, Copies::UnseenFrames * 3);
  copies.Get(picture);
  EXPECT_EQ(picture.uploads, 1);
  picture.Change();
  copies.Get(picture);
  EXPECT_EQ(picture.uploads, 2);
}

TEST(DeviceCopies, OfAnAssetReleasedWhenUnseenGoAfterFramesWithoutItAndComeBackWhenItIsDrawn) {
  Copies copies;
  Picture shown;
  Picture closed;
  shown.releasedWhenUnseen = closed.releasedWhenUnseen = true;
  RunFrames(copies, 1, {&shown, &closed});
  RunFrames(copies, Copies::UnseenFrames - 1, {&shown});
  copies.Get(closed);
  EXPECT_EQ(closed.uploads, 1) << "gone too soon";
  // The first of these frames is the one that asked for it.
  RunFrames(copies, Copies::UnseenFrames + 1, {&shown});
  copies.Get(closed);
  EXPECT_EQ(closed.uploads, 2);
  EXPECT_EQ(shown.uploads, 1);
}

}  // namespace
}  // namespace engine
