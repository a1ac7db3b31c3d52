/*
 * Compresses and expands whole buffers through zlib. Deflate and Inflate each set up a stream and
 * a guard that frees its state, then share Pump, which repeats the zlib step and collects its
 * output in chunks.
 */
#include "engine/text/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// A negative window size asks for a stream without header or checksum.
constexpr int RawWindow = -MAX_WBITS;
constexpr int MemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush,
                                size_t maxSize) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  // Any status but Z_OK ends the loop: the end of the stream, damage, or input that ran out. The
  // size is tested between chunks, so the output exceeds the limit by one chunk at most before it
  // is refused.
  while (status == Z_OK && output.size() <= maxSize) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    // avail_out is what the step left unused of the chunk.
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  if (status != Z_STREAM_END || output.size() > maxSize) return std::nullopt;
  return output;
}

}  // namespace

std::string Deflate(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindow, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const StreamGuard guard(&stream, deflateEnd);
  // Z_FINISH tells zlib that no more input follows; npos means no size limit.
  return Pump(stream, bytes, deflate, Z_FINISH, std::string::npos).value();
}

std::optional<std::string> Inflate(std::string_view stream, size_t maxSize) {
  z_stream state{};
  if (inflateInit2(&state, RawWindow) != Z_OK) throw std::bad_alloc();
  const StreamGuard guard(&state, inflateEnd);
  return Pump(state, stream, inflate, Z_NO_FLUSH, maxSize);
}

}  // namespace engine
