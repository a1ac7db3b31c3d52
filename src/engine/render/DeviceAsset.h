// What textures, meshes and shaders share: they live in main memory, and are copied to the GPU when first drawn.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class DeviceAsset {
 public:
  // Lives exactly as long as the asset, which tells the device when to free its copy.
  const std::shared_ptr<const char>& Identity() const { return identity_; }
  // Grows with every change, which tells the device when its copy is stale.
  uint32_t Revision() const { return revision_; }

  DeviceAsset(const DeviceAsset&) = delete;
  DeviceAsset& operator=(const DeviceAsset&) = delete;

 protected:
  DeviceAsset() = default;
  ~DeviceAsset() = default;

  void MarkChanged() { ++revision_; }

 private:
  std::shared_ptr<const char> identity_ = std::make_shared<char>();
  uint32_t revision_ = 1;
};

}  // namespace engine
