/*
 * Encodes text as QR textures, reads them back with the ZBar library, and checks the size of the
 * smallest code and the refusal of text that is too long.
 */
#include "ui/widgets/QRGenerator.h"

#include <gtest/gtest.h>
#include <zbar.h>

namespace barricade {
namespace {

std::string Scan(const Texture& texture) {
  std::vector<uint8_t> grey;
  // Rows are copied last to first, since the scanner expects the top row first. Of the four bytes
  // of a pixel the first serves as its grey.
  for (int y = texture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < texture.Width(); ++x) grey.push_back(texture.Bytes()[(y * texture.Width() + x) * 4]);
  }
  zbar::Image image(texture.Width(), texture.Height(), "Y800", grey.data(), grey.size());
  return zbar::ImageScanner().scan(image) == 1 ? image.symbol_begin()->get_data() : "";
}

TEST(QRGeneratorTest, AnIndependentReaderGetsTheTextBack) {
  using enum QRGenerator::ErrorCorrectionLevel;
  const std::string address = "https://example.com/user/my.html?data=a%20b&id=1234567890";
  for (const auto level : {L, H})
    EXPECT_EQ(Scan(*QRGenerator::EncodeString(address, colors::Ink, colors::Paper, level)), address);
  // The smallest code has 21 modules a side, plus a margin of 4 at both ends, at 20 pixels a
  // module: 580.
  EXPECT_EQ(QRGenerator::EncodeString("")->Width(), (21 + 8) * 20);
  EXPECT_THROW(QRGenerator::EncodeString(std::string(5000, 'x')), std::length_error);
}

}  // namespace
}  // namespace barricade
