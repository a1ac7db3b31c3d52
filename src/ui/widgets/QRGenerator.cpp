/*
 * The text is encoded by libqrencode into a square grid of modules, and each pixel of the texture
 * then looks up the module it falls in. The border needs no drawing of its own, since positions
 * outside the grid read as light.
 */
#include "ui/widgets/QRGenerator.h"

#include <qrencode.h>

#include <algorithm>
#include <stdexcept>

namespace barricade::QRGenerator {
namespace {

constexpr int QuietModules = 4;

using Code = std::unique_ptr<QRcode, void (*)(QRcode*)>;

Code Encode(const std::string& text, ErrorCorrectionLevel level) {
  // The encoder refuses an empty text; a lone terminator reads as one.
  const int length = std::max(static_cast<int>(text.size()), 1);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
  // Version 0 lets the library choose the smallest code that fits. The cast relies on both enums
  // listing the levels in the same order.
  Code code(QRcode_encodeData(length, bytes, 0, static_cast<QRecLevel>(level)), QRcode_free);
  if (!code) throw std::length_error("The text does not fit a QR code");
  return code;
}

bool IsDark(const QRcode& code, int column, int row) {
  const bool inside = column >= 0 && row >= 0 && column < code.width && row < code.width;
  // The lowest bit of a module's byte is its colour; the others carry flags.
  return inside && (code.data[row * code.width + column] & 1) != 0;
}

}  // namespace

TexturePtr EncodeString(const std::string& text, Color darkColor, Color lightColor,
                        ErrorCorrectionLevel errorCorrectionLevel) {
  const Code code = Encode(text, errorCorrectionLevel);
  // The smallest code, 21 modules wide, gives (21 + 8) * 20 = 580 pixels.
  const int side = (code->width + 2 * QuietModules) * PixelsPerModule;
  auto texture = std::make_shared<Texture>(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool dark = IsDark(*code, x / PixelsPerModule - QuietModules, y / PixelsPerModule - QuietModules);
      // Row 0 of the code goes to the highest y, so the rows are flipped.
      texture->SetPixel(x, side - 1 - y, dark ? darkColor : lightColor);
    }
  }
  return texture;
}

}  // namespace barricade::QRGenerator
