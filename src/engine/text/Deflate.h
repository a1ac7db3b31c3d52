// Raw DEFLATE streams, with no header or checksum around them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Deflate(std::string_view bytes);
// Nothing if the stream is damaged, is cut short, or would grow beyond `maxSize` bytes.
std::optional<std::string> Inflate(std::string_view stream, size_t maxSize);

}  // namespace engine
