// Stages templates before a camera and photographs them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace barricade {

struct PreviewOptions {
  std::vector<std::string> templates;
  std::string output = "preview.png";
  std::array<int, 2> size{960, 540};
  std::vector<double> times{0.1};
  std::string clip;
  int columns = 5;
  float spacing = 2;
  float yaw = 25;
  float pitch = 18;
  float distance = 12;
  std::array<float, 3> target{0, 0.9f, 0};
  float fieldOfView = 30;
  bool ownCamera = false;
  bool noFloor = false;
};

// Also prints the draw calls and triangles of each picture.
void WritePreview(const PreviewOptions& options);

}  // namespace barricade
