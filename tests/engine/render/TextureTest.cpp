// Which texels a device must copy again after a change.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Rows = std::optional<std::pair<int, int>>;

TEST(Texture, ADeviceCopiesOnlyTheChangedRowsWhenItsCopyIsTheLastUploadAndNothingElseChanged) {
  Texture texture(4, 16, TextureFormat::Alpha);
  texture.EditRows(2, 3);
  // Nothing was uploaded yet, so no copy is of a known revision.
  EXPECT_EQ(texture.RowsChangedSince(0), Rows());
  EXPECT_EQ(texture.RowsChangedSince(texture.Revision() - 1), Rows());

  texture.Uploaded();
  const uint32_t first = texture.Revision();
  EXPECT_EQ(texture.RowsChangedSince(first), Rows({0, 0}));
  texture.EditRows(9, 2)[9 * 4] = 200;
  texture.EditRows(5, 1);
  EXPECT_EQ(texture.RowsChangedSince(first), Rows({5, 6}));
  // A copy older than the last upload has missed rows that nobody recorded.
  EXPECT_EQ(texture.RowsChangedSince(first - 1), Rows());
  EXPECT_EQ(texture.Bytes()[9 * 4], 200);

  texture.Uploaded();
  texture.Edit();
  texture.EditRows(0, 1);
  EXPECT_EQ(texture.RowsChangedSince(texture.Revision() - 2), Rows());
  EXPECT_THROW(texture.EditRows(15, 2), std::out_of_range);
}

}  // namespace
}  // namespace engine
