// bake-sound RECIPE OUTPUT: renders one recipe as a 16-bit stereo WAV file.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>

#include "bake/sound/Recipe.h"
#include "bake/sound/Step.h"

namespace barricade::sound {
namespace {

// Lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12. Bytes above `width` are
// dropped.
void Append(std::string& bytes, size_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string EncodeWave(const Signal& signal) {
  constexpr size_t FrameBytes = 4;
  std::string bytes = "RIFF";
  // What follows this field: 36 more bytes of header, then the samples.
  Append(bytes, 36 + signal.size() * FrameBytes, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);  // size of this section
  Append(bytes, 1, 2);   // plain integer samples
  Append(bytes, 2, 2);   // channels
  Append(bytes, SampleRate, 4);
  // Bytes per second, 176400 here.
  Append(bytes, SampleRate * FrameBytes, 4);
  Append(bytes, FrameBytes, 2);
  Append(bytes, 16, 2);  // bits a sample
  bytes += "data";
  Append(bytes, signal.size() * FrameBytes, 4);
  for (const Frame& frame : signal) {
    // Render keeps samples within 0.9 of zero, so the result stays within 29490 and fits 16 bits.
    // The cast keeps the two's complement pattern: -1 is stored as FF FF.
    for (const float sample : {frame.x, frame.y}) Append(bytes, static_cast<uint16_t>(std::lround(sample * 32767)), 2);
  }
  return bytes;
}

// Keeps the recipe's text for the whole call, since an error carries only an offset into it.
bool Bake(const char* recipePath, const char* outputPath) {
  std::ifstream input(recipePath, std::ios::binary);
  const std::string recipe(std::istreambuf_iterator<char>(input), {});
  try {
    // Rendered in full before the output is opened, so a faulty recipe leaves an earlier output
    // file as it was.
    const std::string wave = EncodeWave(Render(recipe));
    // The flush brings a failed write, such as on a full disk, to light before the stream is
    // tested.
    if (std::ofstream(outputPath, std::ios::binary) << wave << std::flush) return true;
    std::cerr << outputPath << ": error: cannot be written\n";
  } catch (const RecipeError& error) {
    // The line breaks before the offset, plus one, as editors count lines.
    const auto line = std::ranges::count(recipe.substr(0, error.offset), '\n') + 1;
    std::cerr << recipePath << ':' << line << ": error: " << error.what() << '\n';
  }
  return false;
}

}  // namespace
}  // namespace barricade::sound

int main(int argc, char** argv) {
  // 1 stands for a recipe or an output that failed, 2 for a wrong call.
  if (argc == 3) return barricade::sound::Bake(argv[1], argv[2]) ? 0 : 1;
  std::cerr << "usage: bake-sound RECIPE OUTPUT\n";
  return 2;
}
