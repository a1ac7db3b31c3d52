// Packs rasterised drawings into one picture, OUTPUT.png, and lists their places in OUTPUT.atlas.
// Usage: pack-atlas [--ui] OUTPUT DRAWING.svg RASTER.png [DRAWING.svg RASTER.png]...
// --ui marks an atlas that only the UI draws, at its own scale, so that a small screen may hold less of its detail.

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each sprite's edge is repeated this far outwards, so that filtering never reaches its neighbour.
constexpr int Padding = 4;
// These two never give a power of two, for which a software renderer would compile every shader a second time.
constexpr int SmallestSide = 160;
constexpr int SideStep = 64;
constexpr int LargestSide = 4096;
// How many times its height a sheet may be wide, or the other way round.
constexpr int MostStretch = 3;

struct Pixel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  int Index(int x, int y) const { return std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1); }
};

struct Sprite {
  std::string name;
  std::string border;
  Picture picture;
  int x = 0, y = 0;
};

Picture LoadPicture(const std::string& path) {
  Picture picture;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, sizeof(Pixel)), stbi_image_free);
  if (!bytes) throw std::runtime_error(path + ": " + stbi_failure_reason());
  const auto* first = reinterpret_cast<const Pixel*>(bytes.get());
  picture.pixels.assign(first, first + picture.width * picture.height);
  return picture;
}

std::string ReadBorder(const std::string& drawing, const Picture& picture) {
  pugi::xml_document document;
  if (!document.load_file(drawing.c_str())) throw std::runtime_error(drawing + ": not well-formed");
  std::string border = document.document_element().attribute("data-border").value();
  if (border.empty()) return border;
  int left = 0, bottom = 0, right = 0, top = 0;
  const bool fits = std::sscanf(border.c_str(), "%d %d %d %d", &left, &bottom, &right, &top) == 4 &&
                    std::min({left, bottom, right, top}) >= 0 && left + right < picture.width &&
                    bottom + top < picture.height;
  if (!fits) throw std::runtime_error(drawing + ": data-border must be \"left bottom right top\" and leave a middle");
  return border;
}

// Gives every clear pixel the colour of the nearest visible one; filtering would otherwise darken the edges.
void BleedColours(Picture& picture) {
  std::vector<bool> coloured(picture.pixels.size());
  std::vector<int> queue;
  for (int index = 0; index < std::ssize(picture.pixels); ++index) {
    coloured[index] = picture.pixels[index].alpha > 0;
    if (coloured[index]) queue.push_back(index);
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Pixel from = picture.pixels[queue[next]];
    const int x = queue[next] % picture.width, y = queue[next] / picture.width;
    for (int to :
         {picture.Index(x - 1, y), picture.Index(x + 1, y), picture.Index(x, y - 1), picture.Index(x, y + 1)}) {
      if (coloured[to]) continue;
      coloured[to] = true;
      picture.pixels[to] = {from.red, from.green, from.blue, 0};
      queue.push_back(to);
    }
  }
}

Sprite LoadSprite(const std::string& drawing, const std::string& raster) {
  Sprite sprite{.name = std::filesystem::path(drawing).stem(), .picture = LoadPicture(raster)};
  sprite.border = ReadBorder(drawing, sprite.picture);
  BleedColours(sprite.picture);
  return sprite;
}

bool TryToPlace(std::vector<Sprite>& sprites, int width, int height) {
  std::vector<stbrp_rect> places;
  places.reserve(sprites.size());
  for (const Sprite& sprite : sprites) {
    places.push_back({.w = sprite.picture.width + 2 * Padding, .h = sprite.picture.height + 2 * Padding});
  }
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, height, nodes.data(), width);
  if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) return false;
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    sprites[index].x = places[index].x + Padding;
    sprites[index].y = places[index].y + Padding;
  }
  return true;
}

// Places the sprites and returns the empty sheet of least area that holds them; of two as large, the squarer, and of
// two as square, the wider.
Picture Place(std::vector<Sprite>& sprites) {
  struct Shape {
    int width, height;
  };
  std::vector<Shape> shapes;
  for (int width = SmallestSide; width <= LargestSide; width += SideStep) {
    for (int height = SmallestSide; height <= LargestSide; height += SideStep) {
      if (std::max(width, height) <= MostStretch * std::min(width, height)) shapes.push_back({width, height});
    }
  }
  const auto area = [](Shape shape) { return std::int64_t{shape.width} * shape.height; };
  std::ranges::sort(shapes, [&](Shape a, Shape b) {
    if (area(a) != area(b)) return area(a) < area(b);
    const int aStretch = std::abs(a.width - a.height), bStretch = std::abs(b.width - b.height);
    return aStretch != bStretch ? aStretch < bStretch : a.width > b.width;
  });
  for (const Shape shape : shapes) {
    if (TryToPlace(sprites, shape.width, shape.height)) {
      return {shape.width, shape.height, std::vector<Pixel>(area(shape))};
    }
  }
  throw std::runtime_error("the sprites do not fit into one atlas");
}

void Paste(const Sprite& sprite, Picture& sheet) {
  const Picture& picture = sprite.picture;
  for (int y = -Padding; y < picture.height + Padding; ++y) {
    for (int x = -Padding; x < picture.width + Padding; ++x) {
      sheet.pixels[sheet.Index(sprite.x + x, sprite.y + y)] = picture.pixels[picture.Index(x, y)];
    }
  }
}

void WriteSheet(const Picture& sheet, const std::string& path) {
  if (!stbi_write_png(path.c_str(), sheet.width, sheet.height, sizeof(Pixel), sheet.pixels.data(), 0)) {
    throw std::runtime_error("cannot write " + path);
  }
}

void WriteList(const std::vector<Sprite>& sprites, bool isUi, const std::string& path) {
  pugi::xml_document document;
  pugi::xml_node atlas = document.append_child("Atlas");
  if (isUi) atlas.append_attribute("scale") = "ui";
  for (const Sprite& sprite : sprites) {
    const std::string rect = std::to_string(sprite.x) + ' ' + std::to_string(sprite.y) + ' ' +
                             std::to_string(sprite.picture.width) + ' ' + std::to_string(sprite.picture.height);
    pugi::xml_node entry = atlas.append_child("Sprite");
    entry.append_attribute("name") = sprite.name.c_str();
    entry.append_attribute("rect") = rect.c_str();
    if (!sprite.border.empty()) entry.append_attribute("border") = sprite.border.c_str();
  }
  if (!document.save_file(path.c_str(), "  ")) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int count, char** arguments) try {
  const bool isUi = count > 1 && std::string(arguments[1]) == "--ui";
  if (isUi) {
    --count;
    ++arguments;
  }
  if (count < 4 || count % 2 != 0) {
    throw std::runtime_error("usage: pack-atlas [--ui] OUTPUT (DRAWING.svg RASTER.png)...");
  }
  std::vector<Sprite> sprites;
  for (int index = 2; index < count; index += 2) sprites.push_back(LoadSprite(arguments[index], arguments[index + 1]));
  Picture sheet = Place(sprites);
  for (const Sprite& sprite : sprites) Paste(sprite, sheet);
  const std::string output = arguments[1];
  WriteSheet(sheet, output + ".png");
  WriteList(sprites, isUi, output + ".atlas");
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "pack-atlas: %s\n", error.what());
  return 1;
}
