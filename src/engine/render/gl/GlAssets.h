// The GPU's copies of textures, meshes and shaders.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlName.h"

namespace engine {

struct GlTexture {
  GlName name{GlKind::Texture};
  // The levels left out at the top, each half the size of the one before.
  int levelsLeftOut = 0;
  uint32_t revision = 0;  // of the texture, which this copy holds

  void Upload(const Texture& texture);
  // True when the screen has changed so that the copy has more or less detail than it can show.
  bool Outdated(const Texture& texture) const;
};

struct GlMesh {
  GlName vertices{GlKind::Buffer};
  GlName indices{GlKind::Buffer};

  void Upload(const Mesh& mesh);
};

struct GlProgram {
  struct Uniform {
    std::string name;
    int location = 0;
    unsigned type = 0;
  };

  GlName name{GlKind::Program};
  std::vector<Uniform> uniforms;

  // Throws the compiler's complaint, naming the file.
  void Upload(const Shader& shader);
};

// Makes a copy when it is first asked for, and renews it when the asset has changed. The copy of an asset that is
// `releasedWhenUnseen` goes once it has not been asked for in `UnseenFrames` frames, and comes again when it is.
template <class Asset, class Copy>
class GlCache {
 public:
  static constexpr int UnseenFrames = 120;

  const Copy& Get(const Asset& asset) {
    Entry& entry = entries_[asset.Identity().get()];
    if (entry.revision != asset.Revision() || IsOutdated(entry.copy, asset)) {
      entry.identity = asset.Identity();
      entry.copy.Upload(asset);
      entry.revision = asset.Revision();
    }
    if constexpr (requires { asset.releasedWhenUnseen; }) entry.releasedWhenUnseen = asset.releasedWhenUnseen;
    entry.lastFrame = frame_;
    return entry.copy;
  }

  // Call it once a frame, after drawing.
  void DropOrphans() {
    std::erase_if(entries_, [&](const auto& pair) {
      const Entry& entry = pair.second;
      return entry.identity.expired() || (entry.releasedWhenUnseen && frame_ - entry.lastFrame >= UnseenFrames);
    });
    ++frame_;
  }

 private:
  static bool IsOutdated(const Copy& copy, const Asset& asset) {
    if constexpr (requires { copy.Outdated(asset); }) return copy.Outdated(asset);
    return false;
  }

  struct Entry {
    // Also keeps the key's address from being given to another asset.
    std::weak_ptr<const char> identity;
    uint32_t revision = 0;
    Copy copy;
    bool releasedWhenUnseen = false;
    uint64_t lastFrame = 0;
  };

  std::unordered_map<const char*, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
