// Pictures of QR codes.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/render/Texture.h"

namespace barricade::QRGenerator {

enum class ErrorCorrectionLevel { L, M, Q, H };

inline constexpr int PixelsPerModule = 20;

// A square texture that includes the quiet border readers need. Throws when the text is too long for a code.
TexturePtr EncodeString(const std::string& text, Color darkColor = colors::Black, Color lightColor = colors::White,
                        ErrorCorrectionLevel errorCorrectionLevel = ErrorCorrectionLevel::L);

}  // namespace barricade::QRGenerator
